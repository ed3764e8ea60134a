#pragma once

#include <functional>

#include "engine/core/fresh_start.h"
#include "engine/engine.h"

// What the windows below the boot ask of the loading screen that holds the next scene back (`LoadingController`),
// which answers it and hands itself down as it wakes.
class LoadingView {
public:
    // The screen, or null while there is none.
    static LoadingView* Find() { return find ? find() : nullptr; }
    // The screen; throws while there is none, as following its empty reference does.
    static LoadingView& Get();

    // Waits for the load if need be; the scene activates 0.6 s later and the screen goes 0.4 s after that.
    virtual void AllowActiveScene(Action onHide = {}) = 0;

    // Handed down by the screen as it wakes.
    static inline std::function<LoadingView*()> find;
    static inline const engine::FreshStart::Keep atLaunch{find};

protected:
    ~LoadingView() = default;
};
