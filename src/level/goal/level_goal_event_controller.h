#pragma once

#include "engine/engine.h"

class MsgIndicatorController;

// The goal window of the weekly event's endless level.
class LevelGoalEventController : public Component {
    COMPONENT(LevelGoalEventController, Component);

    // Empty while the window is not open.
    static Ref<LevelGoalEventController> Instance();

    std::vector<Ref<MsgIndicatorController>> list_msg_condition;
};
