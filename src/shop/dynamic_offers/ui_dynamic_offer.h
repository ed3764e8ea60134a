#pragma once

#include "shop/dynamic_offers/table_dynamic_offer.h"
#include "shop/offers/ui_timed_offer.h"

// The window of the recurring offer for players who never paid: its title, gems, sale, both prices and time left.
class UIDynamicOffer : public UITimedOffer {
    COMPONENT(UIDynamicOffer, UITimedOffer);

    // Every opener calls it once the window has loaded.
    void InitData(const DynamicOfferData& row, POPUP_SHOW_TYPE showType);

    Ref<Text> txtTitle;
    Ref<Text> txtGem;

protected:
    virtual bool ForPurchaser() const { return false; }
    TimedOfferSale Sale() const override;
    double SecondsLeft() const override;
    void OnBought() override;
    void ShowContent(const TimedOfferSale& sale) override;
    void OnHidden() override;
    bool ReportsShowOnShow() const override { return false; }

    const DynamicOfferData& Row() const;

    DynamicOfferData row_;
};
