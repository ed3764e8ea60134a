#pragma once

#include "data/rewards/game_rewards.h"
#include "engine/core/fresh_start.h"
#include "engine/engine.h"
#include "shop/purchases/purchase_failure_reason.h"
#include "shop/starter_packs/starter_pack_item_cfg.h"
#include "ui/popups/popup_show_type.h"
#include "ui/popups/ui_pop_windows.h"

class RewardItem;

// The restaurant's pack after lost levels: the booster that fits the way the level was lost, and gems.
class StarterPackFailure : public UIPopWindows {
    COMPONENT(StarterPackFailure, UIPopWindows);

    // Opens the window for that restaurant; `onClose` follows its closing.
    static void Open(int resId, POPUP_SHOW_TYPE showType, const Action& onClose);
    static REWARD_TYPE GetBoosterByGameState();

    void Init(int resId, bool firstTime, POPUP_SHOW_TYPE showType);
    using Base::Init;
    void UpdatePrice();
    void OnClickBtnBuy();
    void OnClickBtnClose() override;
    // A tap outside does not close it.
    void OnClickBtnOutSide() override {}

    Ref<Button> btnBuy;
    Ref<Text> txtPrice, txtTitle;
    Ref<RewardItem> rewardWhisk, rewardBoost;

    StarterPackItemCfg starterPackItemCfg;
    GameRewards starterPackRewards;
    bool firstTime = false;
    POPUP_SHOW_TYPE popup_show_type = POPUP_SHOW_TYPE::AUTO_POP;
    bool buySuccess = false;
    int resId = 0;

    // Raised when it closes unbought; the map's next step may then invite friends.
    static inline bool closeNotBuy = false;
    static inline const engine::FreshStart::Keep atLaunch{closeNotBuy};

protected:
    void Awake() override;

private:
    void OnBuySuccess();
    void OnBuyFailed(PurchaseFailureReason reason);
    void OnGiftClaimed();
    Json GiftAnalytics() const;
    void Track(const char* eventName, Json extra = {}) const;

    bool hasRow_ = false;
    bool closing_ = false;
};
