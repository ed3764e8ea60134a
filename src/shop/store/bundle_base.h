#pragma once

#include "data/rewards/game_rewards.h"
#include "engine/engine.h"
#include "shop/purchases/iap_data.h"
#include "shop/store/table_bundle.h"

class BundleController;
class IAPItem;

// A reward of one kind in a bundle row.
class StoreRewardCell : public Component {
    COMPONENT(StoreRewardCell, Component);

    REWARD_TYPE type = REWARD_TYPE::GEM;
    Ref<Image> imgIcon;
    Ref<Text> txtQuantity;
};

// A row of the bundle tab. It appears after its delay, and again each time it is shown anew.
class BundleBase : public Component {
    COMPONENT(BundleBase, Component);

    virtual void Init(const BundleItemCfg& bundle, std::vector<IAPData> prices, Ref<BundleController> tab);
    virtual void UpdateUI() {}
    virtual void UpdatePrice();
    virtual void DelayHide();
    virtual void SetDelayShow();
    virtual void SetActiveItemRoot() {}
    bool IsOfferWall() const { return bundleItemCfg.type == BUNDLE_TYPE::OFFER_WALL; }

    BundleItemCfg bundleItemCfg;
    Ref<BundleController> bundleController;
    std::vector<IAPData> listIAPDatas;
    Ref<Animator> anim;
    float time_delay_show = -1;
    float time_delay_hide = 0.01f;
    Ref<Node> root;
    bool firt_time_show = true;
    GameRewards currentRewards;

protected:
    void OnEnable() override;
    // The product that the row sells now.
    virtual std::string ProductInUse() const;
};

// A bundle for sale, with its rewards, badge and sale marks.
class BundleItemController : public BundleBase {
    COMPONENT(BundleItemController, BundleBase);

    void UpdateUI() override;
    void UpdatePrice() override;
    void OnClickBuy();

    Ref<Text> txtName;
    Ref<Image> imgIcon;
    std::vector<Ref<StoreRewardCell>> rewardItems;
    Ref<Node> infiniteHeartItem;
    Ref<Text> txtInfiniteHeart;
    Ref<Grid> gridReward;
    Ref<Text> txtPrice;
    Ref<Node> imgPackType;
    Ref<Text> txtPackType;
    Ref<Node> imgDiscount;
    Ref<Text> txtDiscount;
    Ref<Text> txtNewReward;
    Ref<Button> btnBuy;

protected:
    void Start() override;
    std::string ProductInUse() const override;

private:
    bool promoted = false;
};

// Two gem packs side by side.
class BundleSmallItem : public BundleBase {
    COMPONENT(BundleSmallItem, BundleBase);

    void InitPair(const IAPItemCfg* first, const IAPData& firstPrice, const IAPItemCfg* second,
                  const IAPData& secondPrice, bool viewMore, bool freeGem, Ref<BundleController> tab);
    void UpdatePrice() override;
    void DelayHide() override;
    void SetDelayShow() override {}
    void SetActiveItemRoot() override;

    std::vector<Ref<IAPItem>> iapItem;
};

// The free gem as a row of its own.
class BundleFreeGemItem : public BundleBase {
    COMPONENT(BundleFreeGemItem, BundleBase);

    Ref<Button> btnFreeGem;
    Ref<Node> viewFreeGem_CountdownGo;
    Ref<Text> freeGemTimerTxt;

protected:
    void OnEnable() override;
    void FixedUpdate() override;

private:
    void Claim();
    void ShowClaimable(bool claimable);
};

// The offer wall as a row of its own.
class BundleOfferWallItem : public BundleBase {
    COMPONENT(BundleOfferWallItem, BundleBase);

    void UpdatePrice() override {}

    Ref<Button> btnAction;
    Ref<Button> btnInfor;

protected:
    void Start() override;
};

// A plain bundle row for windows that list bundles by name.
class BundleNormalItem : public BundleBase {
    COMPONENT(BundleNormalItem, BundleBase);

    void UpdateUI() override;

    Ref<Text> txtName;
    Ref<Text> txtPrice;
    Ref<Node> gridItem;
    std::vector<Ref<StoreRewardCell>> rewardItems;
    Ref<Button> btnBuy;

protected:
    void Start() override;
};

// Two gem packs under one bundle, for windows that show them so.
class BundleSpecialItem : public BundleBase {
    COMPONENT(BundleSpecialItem, BundleBase);

    void UpdatePrice() override;

    std::vector<Ref<IAPItem>> iapItems;
    Ref<Button> btnBuy;

protected:
    void Start() override;
};
