#pragma once

#include "engine/engine.h"

// A goal or condition icon that explains itself when it is pressed.
class GoalDescription : public Component, public PressHandler {
    COMPONENT(GoalDescription, Component);

    void OnPointerDown(const Pointer& pointer) override;

    Ref<Node> InforCurrent;
    // The bubbles that give way to it. Its own may be among them.
    std::vector<Ref<Node>> InforOther;

protected:
    void OnEnable() override { InforCurrent->SetActive(false); }
};
