#pragma once

#include "engine/engine.h"
#include "engine/render/text.h"

// The shop button on the map.
class StoreBtnController : public Component {
    COMPONENT(StoreBtnController, Component);

    void SetRedDot(bool active);
    void HideNote();

    Ref<Node> redDot;
    Ref<Text> txtNote;
};
