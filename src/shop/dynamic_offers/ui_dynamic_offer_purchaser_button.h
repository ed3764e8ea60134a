#pragma once

#include "engine/engine.h"

// The map button of the recurring offer for paying players.
class UIDynamicOfferPurchaserButton : public Component {
    COMPONENT(UIDynamicOfferPurchaserButton, Component);

    void UpdateUi();
};
