#pragma once

#include "engine/engine.h"

enum class POPUP_SHOW_TYPE;

// The window in which the player buys a restaurant's upgrades.
class UIUpgrade : public Component {
    COMPONENT(UIUpgrade, Component);

    // Empty while the window is not open.
    static Ref<UIUpgrade> Instance();
    void SetPopupShowType(POPUP_SHOW_TYPE type);

    Ref<Node> objTimerNoDelivery;
};
