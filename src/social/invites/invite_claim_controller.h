#pragma once

#include "engine/engine.h"

// Pays the rewards for invited friends.
class InviteClaimController : public Component {
    COMPONENT(InviteClaimController, Component);

    void Init(const std::vector<int>& userIds);
};
