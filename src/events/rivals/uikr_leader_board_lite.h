#pragma once

#include "engine/engine.h"
#include "events/rivals/event_base.h"

// The small race board beside a level's goal.
class UIKRLeaderBoardLite : public Component {
    COMPONENT(UIKRLeaderBoardLite, Component);

    void Init(KitchenRival::EventBase& race);
};
