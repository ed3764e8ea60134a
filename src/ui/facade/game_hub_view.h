#pragma once

#include <functional>

#include "engine/core/fresh_start.h"
#include "engine/engine.h"
#include "ui/facade/deep_link_action.h"

// What the features ask of the run's hub, `GameManager`: the action that a tapped link waits with, and the one-way
// reports, which need only the connection. The hub answers it and hands itself down as it wakes, so that the features
// reach it without knowing the boot; it names the reports as its own.
class GameHubView {
public:
    // The hub, or null while there is none.
    static GameHubView* Find() { return find ? find() : nullptr; }

    virtual bool IsDeepLinkForThisAction(DEEP_LINK_ACTION action) const = 0;
    virtual void ResetDeepLinkData() = 0;

    static void SendAPIUserQuitGame(int rest_id, const std::string& lvlFormat);
    static void SendAPIUserLastLevel(int rest_id, const std::string& lvlFormat);
    static void SendAPIUserJoinNewsletter(const std::string& userName, const std::string& email);

    // Handed down by the hub as it wakes.
    static inline std::function<GameHubView*()> find;
    static inline const engine::FreshStart::Keep atLaunch{find};

protected:
    ~GameHubView() = default;
};
