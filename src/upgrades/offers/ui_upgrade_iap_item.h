/*
 * Declares a pack card that Init fills and that then keeps its own price current and handles its
 * own purchase.
 */
#pragma once

#include "engine/engine.h"
#include "shop/store/table_iap.h"
#include "ui/popups/popup_show_type.h"

enum class PurchaseFailureReason;

// One gem pack of the upgrade screen's strip.
class UIUpgradeIAPItem : public Component {
    COMPONENT(UIUpgradeIAPItem, Component);

    void Init(const IAPItemCfg& data);
    void UpdatePrice();

    Ref<Button> btnBuy;
    Ref<Text> txtPrice;
    Ref<Text> txtReward;
    Ref<Image> imgGem;
    Ref<Image> imgPack;
    // Empty until Init; UpdatePrice and OnClickBuy return early while it is.
    std::optional<IAPItemCfg> data;
    POPUP_SHOW_TYPE popupShowType = POPUP_SHOW_TYPE::AUTO_POP;

protected:
    void Awake() override;

private:
    void OnClickBuy();
    void OnBuySuccess(Vec2 from);
    void OnBuyFail(PurchaseFailureReason reason);
    void Track(const std::string& event, Json extra = Json::MakeObject()) const;
};
