#pragma once

#include "engine/engine.h"

class MsgIndicatorController;

// An icon that explains itself in a bubble when it is pressed.
class DescriptionIcon : public Component, public PressHandler {
    COMPONENT(DescriptionIcon, Component);

    void OnPointerDown(const Pointer& pointer) override;
    void CreateMsgIndicator(const std::string& msg, Action onClick = {}, Action onHide = {});

    Ref<MsgIndicatorController> msgIndicatorCtrl;
    std::string content;
};
