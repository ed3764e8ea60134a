/*
 * Shows one item of the upgrade screen in the form that its cell's state calls for. Init stores
 * the previous, current and next rows, then picks one state method; each of these starts with
 * ShowRoot, which ends any running countdown, and then fills the price, the progress bars and the
 * picture. Which rows are compared depends on the state: current with next while an upgrade can be
 * bought, previous with current while a bought one is on its way or waits to be claimed. Coin
 * pictures arrive through atlas callbacks.
 */
#include "upgrades/screen/upgrade_detail_controller.h"

#include "content/bundles/resource_manager.h"
#include "data/config/table_upgrade.h"
#include "data/currency/data_currency.h"
#include "data/records/data_upgrade.h"
#include "data/rules/game_utils.h"
#include "data/save/data_manager.h"
#include "data/save/data_restaurant.h"
#include "foundation/events/notification_center.h"
#include "foundation/routines/mono_extensions.h"
#include "foundation/time/date_time_utils.h"
#include "foundation/time/time_utils.h"
#include "kitchen/upgrades/restaurant_upgrade_manager.h"
#include "level/play/gameplay_manager.h"
#include "quests/achievements/achievement_manager.h"
#include "ui/analytics/game_analytic_manager.h"
#include "ui/facade/ui_utils.h"
#include "ui/guide/tutorial_map_view.h"
#include "ui/i18n/i18n_extension.h"
#include "ui/popups/popup_manager.h"
#include "ui/widgets/ui_progress_bar.h"
#include "upgrades/rules/upgrade_utils.h"
#include "upgrades/screen/upgrade_controller.h"
#include "upgrades/screen/upgrade_convert_controller.h"
#include "upgrades/screen/upgrade_effect_controller.h"
#include "upgrades/screen/upgrade_item_controller.h"
#include "upgrades/widgets/upgrade_progress_controller.h"

COMPONENT_FIELDS(UpgradeDetailController, lockRoot, availableRoot, fullRoot, deliverRoot, notClaimRoot, costCoin,
                 costGem, costCoins, costGems, barPrice, upgradeCoinRoot, upgradeGemRoot, txtUpgradeCoin, txtUpgradeGem,
                 txtCost, imgCoin, imgCoins, txtName, imgStar, imgItem, txtUnlockAt, txtState, layoutProgress,
                 upgradeProgress, upgradeProgressFull, upgradeEffect, spriteStarFull, spriteStarEmpty,
                 deliverTimeAvailable, txtDeliverAvailable, txtDeliveryTimer, progressBarDeliver, imgCar,
                 rectLeftProgress, rectRightProgress, btnSpeedUp, txtSpeedUp, gemSpeedUpRoot, txtSpeedUpGem,
                 btnSpeedUpAds, txtSpeedUpAds, tutDelivery, btnTutDelivery, btnUpgrade);

// --- Lifetime ---

void UpgradeDetailController::Awake() {
    btnUpgrade->onClick.Add(this, &UpgradeDetailController::OnClickBtnUpgrade);
    btnSpeedUp->onClick.Add(this, &UpgradeDetailController::OnClickBtnSpeedUp);
    btnSpeedUpAds->onClick.Add(this, &UpgradeDetailController::OnClickBtnSpeedUpAds);
    btnTutDelivery->onClick.Add(this, &UpgradeDetailController::OnClickBtnTutDelivery);
    // Refreshes the advertisement button when an advertisement loads; OnDestroy removes the
    // observer again.
    NotificationCenter::DefaultCenter()->AddObserver(this, NotificationCenterEvent::ADS_LOAD,
                                                     Action([this] { UpdateBtnSpeedUpAds(false); }));
}

void UpgradeDetailController::Start() {
    UpdateBtnSpeedUpAds(false);
}

void UpgradeDetailController::OnDestroy() {
    NotificationCenter::DefaultCenter()->RemoveObserver(this, NotificationCenterEvent::ADS_LOAD);
    if (upgradeEffectCtrl) Destroy(upgradeEffectCtrl->node());
    upgradeEffectCtrl = nullptr;
}

int UpgradeDetailController::RestId() const {
    // Until Init has stored a screen, restaurant 1 stands in.
    return upgradeController ? upgradeController->upgradeArgs.mapId : 1;
}

// --- Showing an item ---

void UpgradeDetailController::Init(const UpgradeData& prev, const UpgradeData& current, const UpgradeData& next,
                                   Ref<UpgradeItemController> cell, Ref<UpgradeController> screen) {
    // Taken from the first screen only; later calls keep that configuration.
    if (!currentUpgCfg) currentUpgCfg = screen->upgradeArgs.upgradeCfg;
    // All of these are stored before the name is built and the state method runs, since RestId and
    // the state methods read them.
    prevData = prev;
    currentData = current;
    upgradeData = next;
    upgradeController = screen;
    upgradeItemCtrl = cell;
    const std::string prefix = currentUpgCfg ? currentUpgCfg->previousMulti : "";
    I18nExtension::SetTextI18n(txtName, Format("Upgrade/{0}upgr_{1}_{2}", prefix, RestId(), current.id));
    txtCost->SetText(Strings::ToString(next.costCoin));
    for (int i = 0; i < static_cast<int>(imgStar.size()); ++i) {
        // With three stars and level 2, the first two are full and the third is empty.
        imgStar[i]->sprite = current.level >= i + 1 ? spriteStarFull : spriteStarEmpty;
    }
    switch (cell->state) {
        case UPGRADE_STATE::FULL:
            OnFullState();
            // A full item shows every star, whatever the level in its row says.
            for (const Ref<Image>& star : imgStar) star->sprite = spriteStarFull;
            break;
        case UPGRADE_STATE::AVAILABLE: {
            OnAvailableState();
            TutorialMapView* const guide = TutorialMapView::Find();
            const bool ingredient = current.tab == static_cast<int>(UpgradeTab::Ingredient);
            // The reminder starts only for an ingredient, with a tutorial view present, the saved
            // flag at exactly 1 and that tutorial unfinished.
            if (ingredient && guide && DataManager::GetDataModel().tutorial->GetInt("upgr_reminder_lvlg", 0) == 1 &&
                guide->CheckHasTutByKeyTutAndNotFinish("upgr_reminder_infor")) {
                guide->ActiveTutorial();
            }
            break;
        }
        case UPGRADE_STATE::COUNT_DOWN:
            OnCountDownState();
            break;
        case UPGRADE_STATE::NOT_CLAIM:
            OnNotClaimState();
            break;
        // Any state without a case of its own is shown as locked.
        default:
            OnLockState();
            break;
    }
    UpdateCoinsIcon();
}

void UpgradeDetailController::ShowRoot(const Ref<Node>& root) {
    // Every state method comes through here first, so leaving the countdown stops its timer. For
    // the same reason OnCountDownState starts its timer after this call.
    StopCountDownCoroutine();
    for (const Ref<Node>& each : {lockRoot, availableRoot, fullRoot, deliverRoot, notClaimRoot}) {
        each->SetActive(each == root);
    }
}

void UpgradeDetailController::OnLockState() {
    ShowRoot(lockRoot);
    HideAllCostBars();
    HideAllProgress();
    HideAllFullProgress();
    imgItem->sprite = upgradeController->spriteBoxLock;
    imgItem->SetNativeSize();
    // The enlarged box stays until UpdateItemImg sets the scale back to 1.
    imgItem->node().SetLocalScale(1.3f);
    I18nExtension::SetTextI18n(txtUnlockAt, "Upgrade/Unlock_at", {{"LEVEL", currentData.unlockAt}});
}

void UpgradeDetailController::OnAvailableState() {
    ShowRoot(availableRoot);
    InitCost(upgradeData.costCoin, upgradeData.costGem);
    // Equal levels in the current and next rows mean that there is no further level, so the bars
    // list values instead of differences.
    UpdateProgress(currentData, upgradeData, upgradeProgress, currentData.level == upgradeData.level);
    HideAllFullProgress();
    UpdateItemImg(upgradeData);
    // A waiting time of 0 hides the delivery label.
    const bool delivered = upgradeData.waittingTime >= 1;
    deliverTimeAvailable->SetActive(delivered);
    if (delivered) txtDeliverAvailable->SetText(GameUtils::GetTimeStringMapBtn(upgradeData.waittingTime));
}

void UpgradeDetailController::OnCountDownState() {
    ShowRoot(deliverRoot);
    InitCost(upgradeData.costCoin, upgradeData.costGem);
    // InitCost switches the price bar on, so it can only be hidden after that call.
    barPrice->SetActive(false);
    // The current row is the upgrade being delivered, so the bars show the step from the previous
    // row to it.
    UpdateProgress(prevData, currentData, upgradeProgress, currentData.level == upgradeData.level);
    HideAllFullProgress();
    UpdateItemImg(currentData);
    UpdateBtnSpeedUpAds(false);
    // Ticks at once and then every second of real time, until ShowRoot stops it.
    updateTimerCoroutine = MonoExtensions::InvokeRepeatingSafe(
        this, [this] { UpdateDeliveryTimer(); }, WaitRealSeconds(0), WaitRealSeconds(1));
}

void UpgradeDetailController::OnNotClaimState() {
    ShowRoot(notClaimRoot);
    InitCost(upgradeData.costCoin, upgradeData.costGem);
    UpdateProgress(prevData, currentData, upgradeProgress, currentData.level == upgradeData.level);
    HideAllFullProgress();
    UpdateItemImg(currentData);
}

void UpgradeDetailController::OnFullState() {
    ShowRoot(fullRoot);
    HideAllCostBars();
    I18nExtension::SetTextI18n(txtState, "Upgrade/Full");
    // A full item has its own set of bars; the ordinary set is hidden below so that the two never
    // show together.
    UpdateProgress(currentData, upgradeData, upgradeProgressFull, currentData.level == upgradeData.level);
    HideAllProgress();
    UpdateItemImg(upgradeData);
}

void UpgradeDetailController::UpdateItemImg(const UpgradeData& row) {
    imgItem->sprite = upgradeController->GetSprite(row.image);
    imgItem->preserveAspect = true;
    imgItem->node().SetLocalScale(1);
    imgItem->node().SetSizeDelta({row.iconWidth, row.iconHeight});
    // Only the horizontal place comes from the row; the vertical one stays as laid out.
    imgItem->node().SetAnchoredPosition({row.iconPosX, imgItem->node().AnchoredPosition().y});
}

void UpgradeDetailController::InitCost(int coins, int gems) {
    barPrice->SetActive(true);
    const std::string free = I18nExtension::GetTextI18n("Upgrade/Free");
    // The box depends on which prices are at least 1: 500 coins and 20 gems fill the paired boxes,
    // 500 and 0 the coin box, 0 and 20 the gem box, and 0 and 0 the coin box with the word for
    // free.
    const bool both = coins >= 1 && gems >= 1;
    costCoins.Show(both, Strings::ToString(coins));
    costGems.Show(both, Strings::ToString(gems));
    costGem.Show(!both && coins < 1 && gems >= 1, Strings::ToString(gems));
    costCoin.Show(!both && gems < 1, coins >= 1 ? Strings::ToString(coins) : free);
    if (both)
        ResourceManager::LoadSpriteFromCommonAtlas(Format("coin{0}", RestId()), Bind([this](Sprite coin) {
                                                       if (costCoins.imgIcon) costCoins.imgIcon->sprite = coin;
                                                   }));
    upgradeCoinRoot->SetActive(coins >= 1);
    // The button differs from the boxes above: a free upgrade uses its gem label, not its coin
    // label.
    upgradeGemRoot->SetActive(gems >= 1 || coins < 1);
    txtUpgradeCoin->SetText(Strings::ToString(coins));
    txtUpgradeGem->SetText(coins < 1 && gems < 1 ? free : Strings::ToString(gems));
}

std::vector<int> UpgradeDetailController::GetUpgradeProperty(const UpgradeData& from, const UpgradeData& to,
                                                             bool topLevel) {
    std::vector<int> listed;
    // The numbers pushed are matched with each bar's `upgradeProperty`. A cook time going from 8
    // to 6, an unchanged capacity and a price going from 10 to 12 list 0 and 1. At the top level
    // there is nothing to compare, so each value above zero is listed.
    if (topLevel ? to.cookTime > 0 : from.cookTime != to.cookTime) listed.push_back(0);
    if (topLevel ? to.capacity > 0 : from.capacity != to.capacity) listed.push_back(2);
    if (topLevel ? to.foodPrice >= 1 : from.foodPrice != to.foodPrice) listed.push_back(1);
    return listed;
}

void UpgradeDetailController::UpdateProgress(const UpgradeData& from, const UpgradeData& to,
                                             const std::vector<Ref<UpgradeProgressController>>& bars, bool topLevel) {
    const std::vector<int> listed = GetUpgradeProperty(from, to, topLevel);
    // Three bars are shrunk to fit; the scale is set on every call, so it returns to 1 for the
    // next item with fewer.
    layoutProgress->SetLocalScale(listed.size() == 3 ? 0.8f : 1.0f);
    for (const Ref<UpgradeProgressController>& bar : bars) {
        const bool shown = Contains(listed, static_cast<int>(bar->upgradeProperty));
        // A bar that is not listed is hidden and not filled, so it keeps its old values unseen.
        bar->SetActive(shown);
        if (shown) bar->Init(from, to, bar->upgradeProperty);
    }
}

void UpgradeDetailController::HideAllProgress() {
    for (const Ref<UpgradeProgressController>& bar : upgradeProgress) bar->SetActive(false);
}

void UpgradeDetailController::HideAllFullProgress() {
    for (const Ref<UpgradeProgressController>& bar : upgradeProgressFull) bar->SetActive(false);
}

void UpgradeDetailController::HideAllCostBars() {
    for (const CostItem* box : {&costCoin, &costGem, &costCoins, &costGems}) box->Show(false);
    barPrice->SetActive(false);
}

void UpgradeDetailController::UpdateCoinsIcon() {
    const std::string name = Format("coin{0}", RestId());
    // The name is captured by value, so the callback uses the restaurant of this call even if
    // another item is shown meanwhile.
    ResourceManager::LoadCommonAtlas(Bind([this, name](Atlas atlas) {
        const Sprite coin = atlas.GetSprite(name);
        // Without a sprite for this restaurant the icons stay as they were.
        if (!coin) return;
        for (const CostItem* box : {&costCoin, &costCoins}) {
            if (box->imgIcon) box->imgIcon->sprite = coin;
        }
        for (const Ref<Image>& image : imgCoins) image->sprite = coin;
    }));
}

void UpgradeDetailController::EnableBtn() {
    btnUpgrade->SetEnabled(true);
}

void UpgradeDetailController::DisableBtn() {
    btnUpgrade->SetEnabled(false);
}

Routine UpgradeDetailController::IEUnlockTabs() {
    co_await WaitRealSeconds(2);
    // Tested after the wait, because the screen may have closed in those two seconds.
    if (upgradeController) upgradeController->HideLockImg();
}
