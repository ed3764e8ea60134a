#pragma once

#include "engine/engine.h"
#include "social/teams/member_data.h"

// Tells the player who invited them.
class InviteNoticeController : public Component {
    COMPONENT(InviteNoticeController, Component);

    void Init(const std::shared_ptr<MemberData>& userInviteMe);
};
