#pragma once

#include "shop/offers/ui_timed_offer.h"

class RewardItem;

// The flavor-pack window: its hours of unlimited lives, its gems and its boosters at one price.
class UIFlavorPack : public UITimedOffer {
    COMPONENT(UIFlavorPack, UITimedOffer);

    Ref<Text> txtGem;
    Ref<Text> txtHeart;
    // Each cell stands for the reward type it carries.
    std::vector<Ref<RewardItem>> rewardItems;

protected:
    TimedOfferSale Sale() const override;
    double SecondsLeft() const override;
    void OnBought() override;
    void ShowContent(const TimedOfferSale& sale) override;
    void ShowTopBar() override;
    void OnHidden() override;
};
