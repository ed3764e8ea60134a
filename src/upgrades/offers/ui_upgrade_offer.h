#pragma once

#include "engine/engine.h"
#include "ui/popups/popup_show_type.h"
#include "ui/popups/ui_pop_windows.h"

enum class PurchaseFailureReason;

// Sells gems for the recommended upgrades, with a time of instant delivery. Closing asks first.
class UIUpgradeOffer : public UIPopWindows {
    COMPONENT(UIUpgradeOffer, UIPopWindows);

    // After the opener has set the gems lacking, the pack and its gems.
    void SetUI();
    // What the pack does once paid for, with or without this window: the period starts, and running deliveries end.
    static void OnBuySuccessAction();
    // The store's answer to a purchase from this window.
    void OnBuySuccess();
    void OnClickBtnOutSide() override {}
    void OnClickBtnClose() override;

    int numberGem = 0;
    int numberPack = 1;
    int rewardGem = 0;
    std::string keyIap;
    std::string productCode;
    float priceIap = 0;
    POPUP_SHOW_TYPE popupShowType = POPUP_SHOW_TYPE::AUTO_POP;

    Ref<Text> txtGem;
    Ref<Text> txtPrice;
    Ref<Text> txtDuration;
    Ref<Text> txtBonus;
    Ref<Button> btnBuy;
    Ref<Button> btnYes;
    Ref<Button> btnNo;
    Ref<Node> confirmPanel;
    Ref<Node> imgCharacter;

protected:
    void Awake() override;

private:
    void UpdatePrice();
    void OnClickBuy();
    void OnBuyFail(PurchaseFailureReason reason);
    void CloseUnbought();
    void Track(const std::string& event, Json extra = Json::MakeObject()) const;
};
