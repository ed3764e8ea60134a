/*
 * Works on one item through three level rows and takes it from purchase to delivery. Init receives
 * the rows with the cell and the screen. OnClickBtnUpgrade pays for upgradeData, SaveUpgradeData
 * writes the new level, and the screen is then told of the success. A row with a waiting time
 * starts a delivery, which UpdateDeliveryTimer draws and prices from the saved end time. That
 * price reaches the speed-up button through currentGemDelivery, so the timer has to update before
 * a press can charge the right amount.
 */
#pragma once

#include "data/config/upgrade_cfg.h"
#include "engine/engine.h"
#include "upgrades/screen/upgrade_state.h"
#include "upgrades/widgets/cost_item.h"

class DataRestaurant;
class UIProgressBar;
class UpgradeController;
class UpgradeEffectController;
class UpgradeItemController;
class UpgradeProgressController;

// The older upgrade screen's panel for the selected item: its stars, picture and values, one press to buy the next
// level, and the delivery's countdown with its speed-ups for gems or an ad.
class UpgradeDetailController : public Component {
    COMPONENT(UpgradeDetailController, Component);

    // Shared with the newer screen, so that the daily cap of ad speed-ups is one.
    static constexpr const char* WATCH_ADS_UPGRADE_COUNT_KEY = "watch_ads_upgrade_count";
    static constexpr const char* WATCH_ADS_UPGRADE_COUNT_CHECKED_DATE_KEY = "watch_ads_upgrade_count_checked_date";

    void Init(const UpgradeData& prev, const UpgradeData& current, const UpgradeData& next,
              Ref<UpgradeItemController> cell, Ref<UpgradeController> screen);
    void OnLockState();
    void OnAvailableState();
    void OnCountDownState();
    void OnNotClaimState();
    void OnFullState();
    void InitCost(int coins, int gems);
    void UpdateProgress(const UpgradeData& from, const UpgradeData& to,
                        const std::vector<Ref<UpgradeProgressController>>& bars, bool topLevel);
    static std::vector<int> GetUpgradeProperty(const UpgradeData& from, const UpgradeData& to, bool topLevel);
    void UpdateItemImg(const UpgradeData& row);
    void HideAllProgress();
    void HideAllFullProgress();
    void HideAllCostBars();

    void OnClickBtnUpgrade();
    void SaveUpgradeData(DataRestaurant& restaurant);
    void TrackUpgradeMade() const;
    void OnPlayUpgradeEffect();
    void HideUpgradeEffect();

    void UpdateDeliveryTimer();
    static int CalculateDeliveryCost(int secondsLeft);
    void StopCountDownCoroutine();
    // Pays gems to have the item delivered now; the guided tutorial presses it too.
    void OnClickBtnSpeedUp();
    void OnClickBtnSpeedUpAds();
    void UpdateBtnSpeedUpAds(bool justWatched);
    bool IsAdsAvailable() const;
    void CheckShowTutDelivery();
    void OnClickBtnTutDelivery();
    void HideTut();
    void UpdateCoinsIcon();
    void EnableBtn();
    void DisableBtn();
    Routine IEUnlockTabs();
    Ref<UpgradeItemController> GetUpgradeItemCtrl() const { return upgradeItemCtrl; }
    void SetUpgradeItemCtrl(Ref<UpgradeItemController> cell) { upgradeItemCtrl = cell; }

    // A purchase buys upgradeData. The countdown reads currentData, both for its saved record and
    // for the full length of the wait, so during a delivery currentData must be the level on its
    // way.
    UpgradeData prevData, currentData, upgradeData;
    Ref<UpgradeController> upgradeController;
    Ref<UpgradeItemController> upgradeItemCtrl;
    std::shared_ptr<const UpgradeCfg> currentUpgCfg;

    Ref<Node> lockRoot, availableRoot, fullRoot, deliverRoot, notClaimRoot;
    CostItem costCoin, costGem, costCoins, costGems;
    Ref<Node> barPrice;
    Ref<Node> upgradeCoinRoot, upgradeGemRoot;
    Ref<Text> txtUpgradeCoin, txtUpgradeGem;
    Ref<Text> txtCost;
    Ref<Image> imgCoin;
    std::vector<Ref<Image>> imgCoins;

    Ref<Text> txtName;
    std::vector<Ref<Image>> imgStar;
    Ref<Image> imgItem;
    Ref<Text> txtUnlockAt, txtState;
    Ref<Node> layoutProgress;
    std::vector<Ref<UpgradeProgressController>> upgradeProgress;
    std::vector<Ref<UpgradeProgressController>> upgradeProgressFull;
    Ref<Node> upgradeEffect;
    // Made from upgradeEffect when the first effect plays, then kept and switched on and off.
    Ref<UpgradeEffectController> upgradeEffectCtrl;
    Sprite spriteStarFull, spriteStarEmpty;

    Ref<Node> deliverTimeAvailable;
    Ref<Text> txtDeliverAvailable;
    Ref<Text> txtDeliveryTimer;
    Ref<UIProgressBar> progressBarDeliver;
    Ref<Image> imgCar;
    // Their local x positions are the two ends between which imgCar travels.
    Ref<Node> rectLeftProgress, rectRightProgress;
    Ref<Button> btnSpeedUp;
    Ref<Text> txtSpeedUp;
    Ref<Node> gemSpeedUpRoot;
    Ref<Text> txtSpeedUpGem;
    Ref<Button> btnSpeedUpAds;
    Ref<Text> txtSpeedUpAds;
    // Stopped when the delivery arrives, when gems pay for it and while the delivery tutorial
    // shows.
    RoutineHandle updateTimerCoroutine;
    // The gems a speed-up press charges. Each timer update that finds a readable end time and time
    // left rewrites it, and the tutorial sets it to 0; until then the starting 100 stands.
    int currentGemDelivery = 100;
    Ref<Node> tutDelivery;
    Ref<Button> btnTutDelivery;
    Ref<Button> btnUpgrade;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    int RestId() const;
    void ShowRoot(const Ref<Node>& root);
    // gemsAsked is the whole price in gems: the missing coins converted, plus the row's own gem
    // cost.
    void BuyWithExchange(int gemsAsked);
    void OnAdEnded(bool rewarded);
    bool IsAdLimitReached();

    // Kept so that a new pop can stop the one before it on the same picture.
    Tween effectScale_;
};
