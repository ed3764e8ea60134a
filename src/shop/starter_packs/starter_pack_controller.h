/*
 * Declares the window for the starter packs. Open it, then call Init with the row to sell: Init
 * fills the public state that the other methods read, and may be called again for another row. The
 * purchase callbacks are private and are bound when the player buys.
 */
#pragma once

#include "data/rewards/game_rewards.h"
#include "engine/engine.h"
#include "shop/purchases/purchase_failure_reason.h"
#include "shop/starter_packs/starter_pack_item_cfg.h"
#include "shop/starter_packs/starterpack_type.h"
#include "ui/popups/popup_show_type.h"
#include "ui/popups/ui_pop_windows.h"

class BuyFeedBackController;
class RewardItem;

// The starter-pack window, for the welcome pack and for the super and mega packs that follow it.
class StarterPackController : public UIPopWindows {
    COMPONENT(StarterPackController, UIPopWindows);

    void Init(const StarterPackItemCfg& row, POPUP_SHOW_TYPE showType, STARTERPACK_TYPE packType);
    using Base::Init;
    void UpdatePrice();
    void UpdateCountDown();
    void OnClickBtnBuy();
    void OnClickBtnClose() override;
    // Closes without the tracking that OnClickBtnClose adds.
    void OnClickBtnCloseAction();
    // A tap outside does not close it.
    void OnClickBtnOutSide() override {}
    // Replaces an earlier action; it runs after a close by the player when buyPack is not set.
    void SetOnCloseDontBuy(Action action) { onCloseDontBuy = std::move(action); }
    static void ScrollToIconStarterPack();

    Ref<BuyFeedBackController> buyFeedBack;
    Ref<Node> countDownRoot;
    Ref<Text> txtCountDown, txtPrice, txtTitle, txtSale;
    Ref<Button> btnBuy;
    Ref<Image> imgSale;
    std::vector<Ref<RewardItem>> rewardItems;

    // A copy of the row, so the caller's row need not outlive Init.
    StarterPackItemCfg starterPackItemCfg;
    POPUP_SHOW_TYPE popup_show_type = POPUP_SHOW_TYPE::CLICK_OPEN;
    int resId = 0;
    GameRewards starterPackRewards;
    STARTERPACK_TYPE currentPack = STARTERPACK_TYPE::BEGINNER_PACK;
    std::string trackEventName;
    Action onCloseDontBuy;
    bool buyPack = false;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ShowRewards();
    void TickCountDown();
    void OnBuySuccess();
    void OnBuyFailed(PurchaseFailureReason reason);
    void OnGiftClaimed();
    void CloseByPurchasing();
    void Track(const char* eventName, Json extra = {}) const;

    RoutineHandle countDownCoroutine;
    // Set when a close begins and cleared by Init.
    bool closing_ = false;
};
