/*
 * Declares a popup that sells the pack of one StarterPackFailModel row. The static Open takes the
 * row, the way the window was shown and a close callback, while the buy button, the purchase
 * result and the gift claim have handlers of their own.
 */
#pragma once

#include "engine/engine.h"
#include "shop/purchases/purchase_failure_reason.h"
#include "shop/starter_packs/table_failure_pack.h"
#include "ui/popups/popup_show_type.h"
#include "ui/popups/ui_pop_windows.h"

// The booster pack offered to a player who keeps losing in the same way and has run out of that booster.
class StarterPackFailNew : public UIPopWindows {
    COMPONENT(StarterPackFailNew, UIPopWindows);

    static void Open(const StarterPackFailModel& row, POPUP_SHOW_TYPE showType, const Action& onClose);

    // Base::Init is brought back in below, because this overload alone would hide it.
    void Init(const StarterPackFailModel& row, POPUP_SHOW_TYPE showType);
    using Base::Init;
    void UpdatePrice();
    void OnClickBtnBuy();
    void OnClickBtnClose() override;
    void OnClickBtnOutSide() override { OnClickBtnClose(); }

    Ref<Text> txtTitle, txtPrice, txtSale, txtNumBoost;
    Ref<Button> btnBuy;
    Ref<Image> imgBoost;
    // Held by value, so the window does not depend on how long the row passed in lives.
    StarterPackFailModel currentModel;
    POPUP_SHOW_TYPE popupShowType = POPUP_SHOW_TYPE::CLICK_OPEN;

protected:
    void Awake() override;

private:
    void OnBuySuccess();
    void OnBuyFailed(PurchaseFailureReason reason);
    void OnGiftClaimed();
    void TrackResult(const char* result) const;

    bool closing_ = false;
};
