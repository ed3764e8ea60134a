#pragma once

#include "shop/offers/ui_timed_offer.h"

// The window of the special offer for players who never paid: its bonus gems twice, the sale, both prices.
class UISpecialOfferV2 : public UITimedOffer {
    COMPONENT(UISpecialOfferV2, UITimedOffer);

    Ref<Text> txtGem;
    Ref<Text> txtGem2;

protected:
    TimedOfferSale Sale() const override;
    double SecondsLeft() const override;
    void OnBought() override;
    void ShowContent(const TimedOfferSale& sale) override;
};
