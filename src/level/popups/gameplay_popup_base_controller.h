#pragma once

#include "engine/core/fresh_start.h"
#include "engine/engine.h"
#include "ui/popups/ui_pop_windows.h"

// The base of every window that opens over a running level. Only one is open at a time; GameplayManager queues the
// next.
class GameplayPopupBaseController : public UIPopWindows {
    COMPONENT(GameplayPopupBaseController, UIPopWindows);

    // The level popup that is open, if any.
    static Ref<GameplayPopupBaseController> Instance() { return instance_; }

    void UpdateUI() override;

    // Pops the top bar's state, hides, and then lets a queued popup open.
    void Close(Action onHideDone = {});
    void CloseWithOutUpdateTopBar(Action onHideDone = {});
    // As Close, but a queued popup goes on waiting.
    virtual void OnCloseImmediately(Action onHideDone = {});

    virtual Vec2 ButtonWolrdPosition() const { return {}; }

protected:
    static void ClearInstance() { instance_ = nullptr; }

private:
    static inline Ref<GameplayPopupBaseController> instance_;
    static inline const engine::FreshStart::Keep atLaunch{instance_};
};
