#pragma once

#include "data/rewards/game_rewards.h"
#include "engine/core/date_time.h"
#include "engine/engine.h"
#include "shop/purchases/iap_data.h"
#include "shop/store/table_iap.h"

class StoreController;

// One row of gem packs: a pack to buy, the row that shows every bundle, the offer wall, or the free gem that comes
// back every eight hours. The shop's gem tab, its bundle tab and the quick gem popup all use it.
class IAPItem : public Component {
    COMPONENT(IAPItem, Component);

    static constexpr int kFreeGemSeconds = 8 * 60 * 60;

    void Init(const IAPItemCfg& cfg, const IAPData& data, Ref<StoreController> store);
    virtual void OnClickBtnMore();
    virtual void OnClickBuyBtn();
    virtual void UpdateUI();
    void UpdatePrice();
    void IsViewMore(bool isViewMore);
    // The free gem's look, whatever the row's pack.
    void IsViewMoreOfferWall();
    void IsViewFreeGem();
    void SetActiveItemRoot() { IsViewMore(false); }
    void SetDelayShow();
    void DelayHide();
    void OnClickBtnOfferWall();
    void OnClickBtnOfferWallInfor();
    void OnClickBtnFreeGem();
    const std::string& ProductInUse() const { return productInUse; }

    // The free gem, on the device's clock.
    static bool IsFreeGemAvailable();
    // -1 when it was never claimed or the claim cannot be read.
    static double TimeInSecondsRemainToGetFreeGem();
    static std::string LastDateTimeGotFreeGem();
    static void SaveLastDateTimeGotFreeGem();
    // Pays at once; the flight only shows it.
    static void OnClaimFreeGem(Ref<Node> from);
    static void FlyGem(Ref<Node> from, int count, const Json& tracking);
    static void CheckPushNotificationStoreFreeGem();

    std::optional<IAPItemCfg> iapItemCfg;
    std::optional<IAPData> iapData;
    Ref<StoreController> storeController;
    GameRewards currentRewards;
    float time_delay_show = -1;
    float time_delay_hide = 0.01f;
    bool firt_time_show = true;

    Ref<Node> itemRoot;
    Ref<Text> txtReward;
    Ref<Image> imgIcon;
    Ref<Button> btnBuy;
    Ref<Text> txtPrice;
    Ref<Node> imgPackType;
    Ref<Text> txtPackType;
    Ref<Image> imgHeart;
    Ref<Text> txtHeart;
    Ref<Node> imgDiscount;
    Ref<Text> txtDiscount;
    Ref<Text> txtNewReward;
    Ref<Node> imgBG;
    Ref<Node> viewMore;
    Ref<Button> btnMore;
    Ref<Node> viewMoreOfferWall;
    Ref<Button> btnOfferWall;
    Ref<Button> btnViewMoreOfferWall;
    Ref<Button> btnOfferWallInfor;
    Ref<Node> viewFreeGem;
    Ref<Node> viewFreeGem_ShowAllMode;
    Ref<Node> viewFreeGem_CountdownGo;
    Ref<Node> viewFreeGem_CountdownGo_ShowAllMode;
    Ref<Text> freeGemTimerTxt;
    Ref<Text> freeGemTimerTxt_ShowAllMode;
    Ref<Button> btnFreeGem;
    Ref<Button> btnFreeGem_ShowAllMode;
    Ref<Node> iconGameTrans;
    Ref<Node> iconGameTrans_ShowAllMode;
    Ref<Button> btnViewMoreFreeGem;
    Ref<Node> root;
    Ref<Animator> anim;

protected:
    void OnEnable() override;
    void Start() override;
    void FixedUpdate() override;

    std::string productInUse;

private:
    void ShowFreeGemState(bool claimable);
};
