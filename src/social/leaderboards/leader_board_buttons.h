#pragma once

#include <memory>

#include "engine/engine.h"

struct APIResultBase;

// What the level-end board and the level's friends board do alike: their invite and connect buttons, and the login
// that makes them load again.
class LeaderBoardButtons {
public:
    // Opens the invitation, or says by the button that there is no link to share yet.
    static void Invite(const Ref<Button>& btnInvite);
    // Signs in with Facebook, or says that there is no connection.
    static void ConnectFacebook();
    // A board loads again only after a cloud login that succeeded. The login's own listener grants the first cloud
    // login's reward.
    static bool LoadsAgainAfter(const std::shared_ptr<APIResultBase>& result, bool loginCloud);
};
