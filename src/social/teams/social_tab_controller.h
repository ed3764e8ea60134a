#pragma once

#include "engine/engine.h"
#include "social/teams/social_tab.h"

struct TeamData;

// A page of the team window. The window shows the pages whose `tab` is the one chosen, and calls these as the player
// switches; a page overrides what it needs.
class SocialTabController : public Component {
    COMPONENT(SocialTabController, Component);

    // The page is being shown; `data` is the opener's, such as the record that seeds a new team's form.
    virtual void OnOpenTab(const std::shared_ptr<TeamData>& /*data*/) {}
    // The player's team changed: what the page holds is stale.
    virtual void ResetData() {}
    // The member list changed: fetch it again when the page next opens.
    virtual void ResetInit() {}
    // Another page took the window.
    virtual void OnCloseTab() {}

    SOCIAL_TAB tab = SOCIAL_TAB::DEFAULT;
};
