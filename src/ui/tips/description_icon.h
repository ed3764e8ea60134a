#pragma once

#include "engine/core/fresh_start.h"
#include "engine/engine.h"

class MsgIndicatorController;

// An icon that explains itself in a bubble when it is pressed.
class DescriptionIcon : public Component, public PressHandler {
    COMPONENT(DescriptionIcon, Component);

    void OnPointerDown(const Pointer& pointer) override;
    void CreateMsgIndicator(const std::string& msg, Action onClick = {}, Action onHide = {});

    Ref<MsgIndicatorController> msgIndicatorCtrl;
    std::string content;

    // The bubbles of the icons of one open window, of which a press shows only its own. The weekly event's goal
    // window sets it as it opens and answers with its list while it is open; with no list a bubble stands alone.
    static inline std::function<std::vector<Ref<MsgIndicatorController>>*()> bubbleGroup;
    static inline const engine::FreshStart::Keep atLaunch{bubbleGroup};
};
