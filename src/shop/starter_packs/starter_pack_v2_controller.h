#pragma once

#include "engine/engine.h"
#include "shop/purchases/purchase_failure_reason.h"
#include "shop/starter_packs/table_starter_pack_v2.h"
#include "ui/popups/popup_show_type.h"
#include "ui/popups/ui_pop_windows.h"

class BuyFeedBackController;
class RewardItem;

// The window of the second starter pack: its first reward, its price and its time. A purchase upgrades whole
// kitchens, and its cards then fly to the map's upgrade button.
class StarterPackV2Controller : public UIPopWindows {
    COMPONENT(StarterPackV2Controller, UIPopWindows);

    void Init(const StarterPackV2Data& data, POPUP_SHOW_TYPE showType);
    using Base::Init;
    void UpdateUi();
    void UpdatePrice();
    void SetTextTimeRemain();
    void OnCountTime();
    void SetOnCloseDontBuy(Action action) { onCloseDontBuy = std::move(action); }
    void OnClickBtnBuy();
    void OnClickBtnClose() override;
    void OnClickBtnOutSide() override;
    void PlayFlyAnim();
    void TrackBtnBuyClick();
    void TrackBuySuccess();
    void TrackBuyFailure(PurchaseFailureReason reason);

    Ref<BuyFeedBackController> buyFeedBack;
    Ref<Button> btnBuy;
    Ref<Text> txtPrice;
    Ref<Text> txtTimeRemain;
    Ref<RewardItem> rewardItem;

    StarterPackV2Data data;
    POPUP_SHOW_TYPE popup_show_type = POPUP_SHOW_TYPE::CLICK_OPEN;
    Action m_HideCallBack;
    Action onCloseDontBuy;
    bool buyPack = false;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnBuySuccess(Vec2 from);
    void Close(bool outside);
    // The upgrade screen of the first upgraded restaurant, then the survey, the e-mail gift or the held continuation.
    void OpenUpgradeScreen();
    void Track(std::string_view event, Json extra = Json::MakeObject()) const;

    RoutineHandle countTime_;
    bool closing_ = false;
};
