#pragma once

#include "ui/popups/ui_pop_windows.h"

class BuyFeedBackController;
class RewardItem;
class UIGemSpecialOfferMissout;

// The gem special offer: goods sold for gems. Closing asks first whether the offer is really to be missed.
class UIGemSpecialOffer : public UIPopWindows {
    COMPONENT(UIGemSpecialOffer, UIPopWindows);

    void OnShow() override;
    void OnClickBtnBuy();
    void OnClickBtnClose() override;
    void OnClickBtnOutSide() override;

    Ref<Text> txtPrice;
    Ref<Node> rewardItemRoot;
    Ref<RewardItem> rewardItem;
    Ref<Button> btnBuy;
    Ref<UIGemSpecialOfferMissout> missout;
    Ref<Node> objRoot;
    Ref<BuyFeedBackController> buyFeedBack;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void ShowRewards();
    void OnClaimed();
    void AskMissOut(bool outside);

    std::vector<Ref<Node>> cells_;
    bool bought_ = false;
    bool closing_ = false;
};
