#pragma once

#include "engine/engine.h"
#include "engine/render/text.h"

// The shop button on the map. It opens the shop on its bundle tab.
class StoreBtnController : public Component {
    COMPONENT(StoreBtnController, Component);

    void SetRedDot(bool active);
    // Hides the sliding note and its gift.
    void HideNote();
    void OnClickStore();

    Ref<Node> redDot;
    Ref<Text> txtNote;
    Ref<Node> imgGift;

protected:
    void Awake() override;
};
