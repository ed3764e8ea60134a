#pragma once

#include "data/rewards/game_rewards.h"
#include "engine/core/fresh_start.h"
#include "engine/engine.h"
#include "ui/popups/popup_show_type.h"
#include "ui/popups/ui_pop_windows.h"

class RewardItem;
enum class PurchaseFailureReason;

// The window of the packs that switch interstitials off: the plain pack, and the one with goods besides.
class UINoAds : public UIPopWindows {
    COMPONENT(UINoAds, UIPopWindows);

    static constexpr const char* KEY_SHOW_IN_REST = "Key_ShowNoAdInRest";
    static constexpr const char* KEY_SAVE_TIME_SHOW = "Key_saveTimeShow";

    using UIPopWindows::Init;
    void Init(POPUP_SHOW_TYPE showType);
    void OnShow() override;
    void OnClickBtnClose() override;
    // A tap outside does nothing: the window leaves by its close button or a purchase.
    void OnClickBtnOutSide() override {}
    void ClickBuyPack1();
    void ClickBuyPack5();

    static bool CanShowUINoAds();
    static bool HasCoutDown() { return false; }
    // Two hours from the first show; nothing shows it.
    static TimeSpan GetTimeSpan();

    Ref<Button> btnBuyPack1;
    Ref<Button> btnBuyPack5;
    Ref<Text> txtPrice1;
    Ref<Text> txtPrice2;
    Ref<Text> txtSale;
    Ref<RewardItem> infiniteHeartItem;
    std::vector<Ref<RewardItem>> rewardItems;
    POPUP_SHOW_TYPE popupShowType = POPUP_SHOW_TYPE::CLICK_OPEN;

    static inline bool isShowInNewRest = false;
    static inline const engine::FreshStart::Keep atLaunch{isShowInNewRest};

protected:
    void Awake() override;

private:
    void UpdatePrice();
    // The pack with goods flies them from `goodsFrom`; the plain pack has none.
    void Buy(const std::string& productId, const std::string& productCode, float price, const GameRewards& rewards,
             std::optional<Vec2> goodsFrom);
    static Json GiftRecord(const std::string& productId);
    void OnBuySuccess(const std::string& productId, const GameRewards& rewards, std::optional<Vec2> goodsFrom);
    void CloseAfterPlainPack();
    void CloseAfterGoods(const std::string& productId);
    void OnBuyFail(const std::string& productId, PurchaseFailureReason reason);
    void Track(std::string_view event, const std::string& productId, Json extra = Json::MakeObject()) const;

    bool closing_ = false;
};

// The map's no-ads button. The window comes by itself once adverts have shown, so the button takes itself away
// whenever something shows it.
class BtnNoAds : public Component {
    COMPONENT(BtnNoAds, Component);

    void ClickButton();

    Ref<Button> bntNoAds;
    Ref<Text> txtTimeCoutDown;
    static inline Ref<BtnNoAds> Intance;
    static inline const engine::FreshStart::Keep atLaunch{Intance};

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    RoutineHandle countdown_;
};
