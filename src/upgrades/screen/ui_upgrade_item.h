#pragma once

#include "data/config/upgrade_data.h"
#include "engine/engine.h"
#include "upgrades/screen/upgrade_state.h"
#include "upgrades/widgets/cost_item.h"

class DataRestaurant;
class UIUpgrade;
class UpgradeEffectController;
class UpgradeProgressController;

// One card of the upgrade screen: a kitchen item with its stars, what the next level changes and its price. It buys
// that level, through a confirm step, and then counts the delivery down.
class UIUpgradeItem : public Component {
    COMPONENT(UIUpgradeItem, Component);

    // In restaurant 1 the item of the first tutorial has no speed-up of its own.
    static constexpr int kDisableSpeedUpItemId = 1;

    void InitParent(Ref<UIUpgrade> screen) { controller = screen; }
    // `ignoredMax` is not read; `maxLevel` is how many stars show.
    void Init(const UpgradeData& prev, const UpgradeData& current, const UpgradeData& next, int ignoredMax,
              const std::string& termPrefix, int maxLevel, UPGRADE_STATE state);
    void UpdateUI(bool animate, Action callback = {});
    void SetItemTag(ITEM_TAG tag) { itemTag = tag; }
    void UpdateTagUi();
    void InitStars();
    void SetRequired(bool show, bool animate, Action callback = {});
    void SetRecommend(bool show, bool animate, Action callback = {});
    void SetIconCoins();
    void CheckAddFocusTut();
    void SetAllGreyStarsSprite(const Sprite& sprite);
    bool IsRequiredOrChangeColorItem() const {
        return itemTag == ITEM_TAG::REQUIRED || itemTag == ITEM_TAG::REQUIRED_CHANGE_COLOR_ONLY;
    }
    int recommendOrder() const {
        return currentItemState == UPGRADE_STATE::COUNT_DOWN ? currentItemData->recommend : upgradeData->recommend;
    }
    int ItemId() const { return currentItemData ? currentItemData->id : 0; }

    // --- The grid's re-ordering ---

    void PlayAnimZoom(Action callback);
    void PlayAnimFade(bool visible, Action callback);
    void PlayMoveCardAnim(Action callback);
    void PlayFullAnim();
    void HideFullAnim();

    // --- Buying ---

    void OnClickBtnUpgrade();
    void OnClickBtnUpgradeConfirm();
    void OnClickBtnUpgradeCancel();
    void OnClickBtnItem();
    void SaveUpgradeData(DataRestaurant& restaurant);
    void TrackUpgradeMade() const;
    void OnNotClaimState();

    // --- Deliveries (ui_upgrade_item_delivery.cpp) ---
    //
    // The delivery bar and speed-ups bind to the nodes of the included template
    // "Prefabs/UI/Map/Upgrade/Parts/UpgradeItemDelivery", which the card's template places as `deliveryRoot`, and to
    // `txtDeliverIn`, the delivery line of the available look.

    // One tick of the countdown look; StartDeliveryTimer ticks it on the next frame and then every 0.5 s.
    void UpdateDeliveryTimer();
    void StartDeliveryTimer();
    void StopDeliveryTimer();
    // Gems to finish now with that many whole seconds left.
    static int CalculateDeliveryCost(int seconds);
    // The gem speed-up; the free one too, when the price is 0.
    void OnClickBtnSpeedUp();
    void OnClickBtnSpeedUpAds();
    // Explains why no ad can be watched.
    void OnClickBtnSpeedUpAdsGrey();
    void CheckUpdateBtnSpeedUpAds();
    void UpdateBtnSpeedUpAds();
    // The tutorial item of the first restaurant has no speed-up.
    bool DisableSpeedUpOption() const;
    // The "deliver in" line of the available look.
    void ShowDelivery();
    void HideDelivery();

    Ref<UIUpgrade> controller;
    int restId = 1;
    std::optional<UpgradeData> prevItemData;
    std::optional<UpgradeData> currentItemData;
    std::optional<UpgradeData> upgradeData;
    int indexMaxUpgrade = 0;
    UPGRADE_STATE currentItemState = UPGRADE_STATE::AVAILABLE;
    ITEM_TAG itemTag = ITEM_TAG::NONE;
    ITEM_TAG itemTagForTracking = ITEM_TAG::NONE;
    int currentGemDelivery = 1000;
    int disableSpeedUpItemId = kDisableSpeedUpItemId;
    bool playingStarAnim = false;
    bool playedFullAnim = false;
    float newPosition_x = 0, newPosition_y = 0, newPosition_z = 0;

    // --- From the template ---

    Ref<Node> cardRoot;
    Ref<Button> btnItem;
    Ref<Image> imgBg;
    Ref<Image> imgItem;
    Ref<Image> imgType;
    Ref<Text> txtName;
    Ref<Node> availableRoot, lockRoot, fullRoot, deliveryRoot, confirmUpgradeRoot, starRoot;
    // The values of the next level, which the full look replaces by its own.
    Ref<Node> propertiesRoot;
    Ref<Button> btnUpgrade, btnConfirm, btnCancel;
    Ref<Node> upgradeBtnMarker;
    CostItem costCoin, costGem, costCoins, costGems;
    std::vector<Ref<Image>> stars;
    std::vector<Ref<Image>> starsGrey;
    std::vector<Ref<UpgradeProgressController>> upgradeProperties;
    std::vector<Ref<UpgradeProgressController>> upgradePropertiesFull;
    Ref<Image> imgRequired, imgRecommend;
    Ref<CanvasGroup> groupRequired, groupRecommend;
    Ref<Text> txtUnlockAt;
    // The texts that wear the look's colour.
    std::vector<Ref<Text>> colorTexts;
    Ref<Skeleton> animUnlock;
    Ref<Node> upgradeEffect;
    Ref<UpgradeEffectController> upgradeFullAnim;
    std::vector<Ref<Image>> imgCoins;
    std::vector<Ref<Image>> imgCoinsBig;

    Ref<Text> txtDeliveryTime;
    Ref<Image> imgDeliveryFill;
    Ref<Image> imgDeliveryBarBg;
    Ref<Node> objDeliveryTime;  // Where the delivery tutorial points.
    Ref<Node> objBlinkStar;
    Ref<Node> speedUpGroup;
    Ref<Button> btnSpeedUp;
    Ref<Text> txtSpeedUpPrice;
    Ref<Text> txtSpeedUpLabel;
    Ref<Button> btnSpeedUpFree;
    Ref<Button> btnSpeedUpAds;
    Ref<Text> txtSpeedUpAds;
    Ref<Button> btnSpeedUpAdsGrey;
    Ref<Text> txtSpeedUpAdsGrey;
    Ref<Image> imgSpeedUpAdsGrey;
    Ref<Text> txtDeliverIn;

    Sprite sprBgNormal, sprBgRequired;
    Sprite sprIngredientNormal, sprIngredientRequired, sprMachineNormal, sprMachineRequired;
    Sprite sprRowNormal, sprRowRequired;
    Sprite sprStarFull, sprStarGreyNormal, sprStarGreyRequired;
    Sprite sprBarBgNormal, sprBarBgRequired, sprBarFillNormal, sprBarFillRequired;
    Sprite sprAdsGreyNormal, sprAdsGreyRequired;
    Sprite sprLockBox;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void InitCost(int coins, int gems);
    void UpdateProgress(const UpgradeData& from, const UpgradeData& to,
                        const std::vector<Ref<UpgradeProgressController>>& rows, bool full);
    void ShowOnly(const Ref<Node>& root);
    void ShowPicture(const UpgradeData& row);
    void DrawFull();
    void DrawAvailable();
    void DrawCountDown();
    void DrawLock(bool hidePicture);
    void PlayUnlock(Action callback);
    void StartStarBlink();
    void RefreshTypeIcon();
    void ApplyLook(bool required);
    void PlayUpgradeEffect();
    void Buy();
    void BuyWithExchange(int gemPrice);
    void AddAnchor(const std::string& name, Ref<Node> under, Vec2 at);
    void OfferDeliveryTutorial();
    bool IsInsideScrollView() const;
    Action ScrollFirst(Action handler);

    Tween zoom_, fade_, move_;
    Tween requiredTween_, recommendTween_, full_;
    Ref<Node> effectInstance_;

    // For the delivery look.
    void ShowCountdown(int seconds);
    void ShowTutorialDelivery();
    void StopBlinkStar();
    void SetAdButtons(bool showNormal, bool showGrey);
    // A switched-off speed-up shows its grey button only where the caller says so.
    void ShowAdButtons(bool greyWhenDisabled);

    RoutineHandle deliveryTimer_;
    Tween blink_;
};
