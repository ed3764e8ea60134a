#pragma once

#include "shop/dynamic_offers/ui_dynamic_offer.h"

// The window of the recurring offer for paying players.
class UIDynamicOfferPurchaser : public UIDynamicOffer {
    COMPONENT(UIDynamicOfferPurchaser, UIDynamicOffer);

protected:
    bool ForPurchaser() const override { return true; }
};
