#pragma once

#include "engine/engine.h"

// The entrance of an event's score panel: it fades in, and its parts pop up one after another.
class EffectGameLoseEvent : public Component {
    COMPONENT(EffectGameLoseEvent, Component);

    Ref<Node> objPanelMid, objCongrat, btnGreat, btnRetry;
    Ref<CanvasGroup> canvasGroup;

protected:
    void OnEnable() override;
};
