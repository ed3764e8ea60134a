#pragma once

#include "shop/dynamic_offers/ui_dynamic_offer_button.h"

// The map button of the recurring offer for paying players.
class UIDynamicOfferPurchaserButton : public UIDynamicOfferButton {
    COMPONENT(UIDynamicOfferPurchaserButton, UIDynamicOfferButton);

protected:
    bool ForPurchaser() const override { return true; }
};
