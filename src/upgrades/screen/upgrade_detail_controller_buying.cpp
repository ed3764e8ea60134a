// The older panel's purchase in one press, its delivery countdown and its speed-ups.

#include "data/config/game_config_manager.h"
#include "data/config/table_global.h"
#include "data/config/table_upgrade.h"
#include "data/currency/data_currency.h"
#include "data/records/data_upgrade.h"
#include "data/records/model_upgrade_data.h"
#include "data/rules/game_utils.h"
#include "data/save/data_manager.h"
#include "data/save/data_restaurant.h"
#include "foundation/routines/mono_extensions.h"
#include "foundation/time/date_time_utils.h"
#include "foundation/time/time_utils.h"
#include "kitchen/upgrades/restaurant_upgrade_manager.h"
#include "level/play/gameplay_manager.h"
#include "quests/achievements/achievement_manager.h"
#include "quests/daily_quests/daily_quest_manager.h"
#include "shop/ads/iron_source_controller.h"
#include "ui/analytics/game_analytic_manager.h"
#include "ui/audio/audio_manager.h"
#include "ui/facade/ui_utils.h"
#include "ui/guide/tutorial_map_view.h"
#include "ui/i18n/i18n_extension.h"
#include "ui/popups/popup_manager.h"
#include "ui/tips/tip_text.h"
#include "ui/widgets/ui_progress_bar.h"
#include "upgrades/rules/upgrade_manager.h"
#include "upgrades/rules/upgrade_utils.h"
#include "upgrades/screen/ui_upgrade.h"
#include "upgrades/screen/upgrade_controller.h"
#include "upgrades/screen/upgrade_convert_controller.h"
#include "upgrades/screen/upgrade_detail_controller.h"
#include "upgrades/screen/upgrade_effect_controller.h"

namespace {

constexpr const char* kPlacement = "UpgradeSpeedUp";
// Serves both as the step of the new-economy gem price and as the limit at which the ad button
// changes its label.
constexpr int kBlockSeconds = 900;
// The car is drawn this far left of the point the fill gives, and the two bounds below keep its x
// within the bar at either end.
constexpr float kCarOffset = 28;
constexpr float kCarMin = -116;
constexpr float kCarMax = 118;
constexpr float kEffectSeconds = 1.5f;

const TableGlobal& Global() {
    return *GameConfigManager::Instance()->tableGlobal;
}

// The rest_id key is added only when a restaurant is given. The direct purchase passes one, while
// the exchange passes nullopt and so reports its spends without that key.
AnalyticDatas Spend(const UpgradeData& row, std::optional<int> restId) {
    AnalyticDatas data{{"change_type", "BUY_UPGRADE"}, {"detail", row.configName}, {"location", "MAP"}};
    if (restId) data["rest_id"] = *restId;
    return data;
}

// Find may return nothing when no guide is present, which counts as no tutorial.
bool DeliveryTutorialShows() {
    TutorialMapView* const guide = TutorialMapView::Find();
    return guide && guide->IsShowingUpgradeDeliveryTut();
}

}  // namespace

// --- Buying ---

void UpgradeDetailController::OnClickBtnUpgrade() {
    // Takes one of three ways. With enough coins and gems it pays both, saves the level and then
    // tells the screen. With too few gems it opens the gem shop, since an exchange makes up for
    // coins alone. With only coins lacking it offers to cover the gap with gems. The row is copied
    // first, so the spends and the success call name the same level even if the member changes on
    // the way.
    const UpgradeData row = upgradeData;
    DataRestaurant& restaurant = *DataManager::GetDataRes(RestId());
    const int coins = restaurant.Coins();
    const int gems = DataManager::GetDataCurrency()->Gems();
    if (coins >= row.costCoin && gems >= row.costGem) {
        restaurant.CostCoin(row.costCoin, Spend(row, RestId()));
        DataManager::GetDataCurrency()->CostGem(row.costGem, Spend(row, RestId()));
        SaveUpgradeData(restaurant);
        return upgradeController->OnUpgradeSuccess(row);
    }
    if (gems < row.costGem) return UIUtils::OpenSmallIAP(row.costGem, Gameplay::GameplayManager::CurrentRestaurant);
    const int rate = UpgradeUtils::GetUpgradeExchangeRate(RestId());
    // Converts just the missing coins. With a price of 1000 coins and 5 gems, 700 coins held and a
    // rate of 100, rounded is 300 / 100 = 3 and the dialog asks for 3 + 5 = 8 gems. The floor of 1
    // keeps a tiny gap from being exchanged for nothing.
    const int rounded = RoundToInt(static_cast<double>(row.costCoin - coins) / rate);
    Log::Error(Format("_gemRound {0} exchangeRate {1}", rounded, rate));
    BuyWithExchange(std::max(1, rounded + row.costGem));
}

// The shortage of gems is checked as the exchange is confirmed, against the gems held when upgrade was pressed and now.
void UpgradeDetailController::BuyWithExchange(int gemsAsked) {
    const auto convert = PopupManager::Open<UpgradeConvertController>(UIConstants::UIUpgradeConvert);
    // If the dialog does not open, the press ends here with nothing spent or saved.
    if (!convert) return;
    const UpgradeData row = upgradeData;
    const int gemsAtPress = DataManager::GetDataCurrency()->Gems();
    convert->Init(*DataManager::GetDataRes(RestId()), row, gemsAsked, Bind([this, row, gemsAsked, gemsAtPress] {
        // Gems that went while the dialog stood open are never spent below nothing either.
        if (std::min(gemsAtPress, DataManager::GetDataCurrency()->Gems()) < gemsAsked)
            return UIUtils::OpenSmallIAP(gemsAsked, RestId());
        // The restaurant is looked up again on confirmation, not kept from when the dialog opened.
        DataRestaurant& restaurant = *DataManager::GetDataRes(RestId());
        DataManager::GetDataCurrency()->CostGem(gemsAsked, Spend(row, std::nullopt));
        SaveUpgradeData(restaurant);
        // Takes whatever coins are left, because this path is reached only when they fall short of
        // the price. In the example of 700 coins against 1000, all 700 go and the gems stand for
        // the other 300.
        restaurant.CostCoin(restaurant.Coins(), Spend(row, std::nullopt));
        if (upgradeController) upgradeController->OnUpgradeSuccess(row);
    }));
}

// Writes the purchase of upgradeData into the restaurant's records; the payment is the caller's
// task. The level rises at once in both cases. Without a wait, the linked targets rise too and the
// effect plays; with a wait, the record gets an end time and the targets are left alone here.
void UpgradeDetailController::SaveUpgradeData(DataRestaurant& restaurant) {
    DataUpgrade& store = *restaurant.dataUpgrade;
    const UpgradeData row = upgradeData;
    // This is a local copy, so the new level and delivery fields count only once SetData stores
    // them below.
    ModelUpgradeData record = store.GetUpgradeData(row.id);
    record.lvl = row.level;
    // A wait of 0 or less means that there is no delivery.
    if (row.waittingTime < 1) {
        for (const int target : row.targetIds) {
            ModelUpgradeData linked = store.GetUpgradeData(target);
            linked.lvl = row.level;
            store.SetData(linked);
            const auto play = Gameplay::RestaurantUpgradeManager::Instance();
            const auto* rows = TableUpgrade::GetAllUpgradeDataByResId(restaurant.Id);
            // The linked level is already stored by now. With no upgrade manager or no table rows,
            // only the step that applies it to the running kitchen is skipped.
            if (!play || !rows) continue;
            // An id recurs across the rows of its levels, and the first match is enough to get the
            // configName.
            const auto first = std::ranges::find(*rows, target, &UpgradeData::id);
            if (first != rows->end()) play->UpgradeItem(restaurant.Id, first->configName);
        }
        OnPlayUpgradeEffect();
    } else {
        // The end is saved as a moment, not as seconds left, so the countdown can be worked out
        // afresh at each update. A wait of 1800 stores the time half an hour after DeliveryNow.
        // The claim and forced marks are cleared with it, so that those of an earlier delivery do
        // not carry over to this one.
        record.timedv =
            DateTimeUtils::ToStringFormatExact(ModelUpgradeData::DeliveryNow().AddSeconds(row.waittingTime));
        record.claimdv = 0;
        record.forcedv = 0;
        CheckShowTutDelivery();
    }
    store.SetData(record);
    AchievementManager::UpgradeEvent(restaurant.Id, row.costCoin);
    TrackUpgradeMade();
}

// Runs before the screen hears of the success, while upgradeData is still the row just bought, so
// upgrade_rank is the new level.
void UpgradeDetailController::TrackUpgradeMade() const {
    GameAnalyticManager::TrackEvent("Upgrade_Made", {{"last_lvl", GameAnalyticManager::GetTrackLastLvlFormat()},
                                                     {"current_lvl", GameAnalyticManager::GetCurrentLvlFormat()},
                                                     {"upgrade_rank", upgradeData.level},
                                                     {"upgrade_recommend_order", upgradeData.recommend},
                                                     {"id_res", RestId()},
                                                     {"item_id", upgradeData.id},
                                                     {"config_name", upgradeData.configName},
                                                     {"upgrade_actual_order", GameUtils::UpgradeMadeCount(RestId())}});
}

// The picture pops and grows on, and the sparks go out a moment later.
void UpgradeDetailController::OnPlayUpgradeEffect() {
    Node& picture = imgItem->node();
    // The sparkles are built once as a sibling of the picture and reused later. Their order
    // follows the screen's, or 0 when there is no screen.
    if (!upgradeEffectCtrl && upgradeEffect) {
        const Ref<Node> effect = Instantiate(*upgradeEffect, picture.Parent());
        UIUtils::Reset(effect);
        upgradeEffectCtrl = effect->GetComponent<UpgradeEffectController>();
        if (upgradeEffectCtrl) upgradeEffectCtrl->Init(upgradeController ? upgradeController->orderInLayer : 0);
        effect->SetLocalPosition({0, 15});
    }
    if (upgradeEffectCtrl) upgradeEffectCtrl->SetActive(true);
    // Two sequences scaling the same picture would pull against each other, so the old one goes
    // first. The new one takes 0.6 seconds and leaves the picture at 1.3.
    effectScale_.Kill();
    effectScale_ = Tween::Sequence()
                       .Append(Tween::Scale(picture, 1.2f, 0.3f).SetEase(Ease::OutBack))
                       .Append(Tween::Scale(picture, 1.3f, 0.3f))
                       .SetRealTime()
                       .SetTarget(this);
    MonoExtensions::InvokeSafe(this, [this] { HideUpgradeEffect(); }, kEffectSeconds);
    AudioManager::Instance()->PlayMusicNormal(TypeAudio::Sound_Upgrade_Success);
}

void UpgradeDetailController::HideUpgradeEffect() {
    if (upgradeEffectCtrl) upgradeEffectCtrl->SetActive(false);
}

// --- The countdown ---

int UpgradeDetailController::CalculateDeliveryCost(int secondsLeft) {
    // Gives the gems for the seconds left. In the new economy, times up to deliverMinTime cost the
    // configured minimum, anything longer but under 900 costs 2, and from there each started block
    // of 900 costs 2: 900 gives 2, 901 gives 4, and 1800 still gives 4.
    const TableGlobal& global = Global();
    if (GameUtils::isNewUserEco) {
        if (secondsLeft <= global.deliverMinTime) return global.deliverCostMinTime;
        if (secondsLeft < kBlockSeconds) return 2;
        return 2 * ((secondsLeft + kBlockSeconds - 1) / kBlockSeconds);
    }
    // The older economy charges in proportion and never less than 1. With a block of 600 seconds
    // and a rate of 3, for example, 1000 seconds cost 1000 / 600 * 3 = 5.
    const float blocks = static_cast<float>(secondsLeft) / static_cast<float>(global.deliverCostTimeSecs);
    return std::max(1, RoundToInt(blocks * static_cast<float>(global.deliverCostRate)));
}

void UpgradeDetailController::StopCountDownCoroutine() {
    updateTimerCoroutine.Stop();
}

// One tick of the countdown, also called directly after a rewarded ad. It works out the time left
// from the saved record, then redraws the clock, bar, car and price together so that they agree.
void UpgradeDetailController::UpdateDeliveryTimer() {
    DateTime end;
    const ModelUpgradeData record = DataManager::GetDataRes(RestId())->dataUpgrade->GetUpgradeData(currentData.id);
    // Without a readable end time the panel keeps its last look and price, and the item is not
    // treated as arrived.
    if (record.timedv.empty() || !DateTimeUtils::TryParseExactFormat(record.timedv, end)) return;
    const std::string free = I18nExtension::GetTextI18n("Upgrade/Free");
    // During the tutorial the delivery is shown as just begun and free. The zero price lets the
    // guided press pass the gem check with an empty purse, and stopping the routine holds this
    // picture still.
    if (DeliveryTutorialShows()) {
        txtDeliveryTimer->SetText(GameUtils::GetTimeStringMapBtn(currentData.waittingTime));
        txtSpeedUpGem->SetText(free);
        progressBarDeliver->SetFillAmount(0);
        currentGemDelivery = 0;
        gemSpeedUpRoot->SetActive(true);
        return StopCountDownCoroutine();
    }
    // The cast drops the fraction, so 0.8 seconds left is already 0 and counts as arrived.
    const int left = static_cast<int>((end - ModelUpgradeData::DeliveryNow()).TotalSeconds());
    if (left <= 0) {
        // The routine is stopped before the claim look is shown, so no later tick enters that
        // state again.
        StopCountDownCoroutine();
        return OnNotClaimState();
    }
    // The floor of 1 keeps the division below from dividing by zero when the row has no wait.
    const float total = static_cast<float>(std::max(currentData.waittingTime, 1));
    const float fill = (total - static_cast<float>(left)) / total;
    txtDeliveryTimer->SetText(GameUtils::GetTimeStringMapBtn(left));
    progressBarDeliver->SetFillAmount(fill);
    const float leftX = rectLeftProgress->LocalPosition().x;
    const float rightX = rectRightProgress->LocalPosition().x;
    // With ends at -100 and 140, a fill of 0.75 puts the car at 0.75 * 240 - 100 - 28 = 52. A fill
    // of 0 would give -128, which the clamp raises to -116.
    const float carX = std::clamp(fill * (rightX - leftX) + leftX - kCarOffset, kCarMin, kCarMax);
    imgCar->node().SetLocalPosition({carX, imgCar->node().LocalPosition().y});
    currentGemDelivery = CalculateDeliveryCost(left);
    gemSpeedUpRoot->SetActive(true);
    I18nExtension::SetTextI18n(txtSpeedUp, "Upgrade/get_now");
    txtSpeedUpGem->SetText(currentGemDelivery == 0 ? free : Strings::ToString(currentGemDelivery));
    // At 900 seconds or less the ad button promises the item now; from 901 it offers a speed-up.
    I18nExtension::SetTextI18n(txtSpeedUpAds, left <= kBlockSeconds ? "Upgrade/get_now" : "Upgrade/speed_up_x2");
}

// --- Speed-ups ---

void UpgradeDetailController::OnClickBtnSpeedUp() {
    // The price is the one the last timer update showed, not a fresh calculation, so the player
    // pays the figure on the button.
    if (DataManager::GetDataCurrency()->Gems() < currentGemDelivery) {
        return UIUtils::OpenSmallIAP(currentGemDelivery, Gameplay::GameplayManager::CurrentRestaurant);
    }
    StopCountDownCoroutine();
    // It then counts as arrived: the screen's check hands it over. The spend names the level after it.
    UpgradeManager::FinishDeliveryWithGems(RestId(), currentData, currentGemDelivery, upgradeData.configName);
}

bool UpgradeDetailController::IsAdsAvailable() const {
    return UIUpgrade::IsAdsAvailable();
}

bool UpgradeDetailController::IsAdLimitReached() {
    // The config switch lifts the cap altogether: the limit is not consulted here, and OnAdEnded
    // stops counting ads as well.
    return !Global().disableLimitAdsUpgrade && UIUpgrade::IsWatchAdsLimit();
}

void UpgradeDetailController::UpdateBtnSpeedUpAds(bool /*justWatched*/) {
    btnSpeedUpAds->SetActive(IsAdsAvailable() && !IsAdLimitReached());
}

void UpgradeDetailController::OnClickBtnSpeedUpAds() {
    const Ref<IronSourceController> ads = IronSourceController::Instance();
    if (!ads) return;
    // Disabled until the ad is settled, so that a second press cannot ask for another. Either
    // callback frees it again: the first when no ad can be shown, the other when the ad ends,
    // rewarded or not.
    btnSpeedUpAds->SetInteractable(false);
    const auto canShow = Bind([this](bool shows) {
        if (shows) return;
        btnSpeedUpAds->SetInteractable(true);
        TipText::Create(btnSpeedUpAds->node(), TipDirection::Up, "no_ads_available_msg");
    });
    ads->ShowRewardedVideo2(kPlacement, Bind(&UpgradeDetailController::OnAdEnded), canShow);
}

void UpgradeDetailController::OnAdEnded(bool rewarded) {
    btnSpeedUpAds->SetInteractable(true);
    if (!rewarded) return;
    // The ad is counted before the button is refreshed, so the one that reaches the cap hides the
    // button at once.
    if (!Global().disableLimitAdsUpgrade) UIUpgrade::WatchAdsCount();
    UpdateBtnSpeedUpAds(true);
    UpgradeManager::ShortenDeliveryByAd(RestId(), currentData);
    GameAnalyticManager::TrackEvent("SPEED_UP_ADS_DELIVERY", {{"change_type", "BUY_UPGRADE_DELIVERY"},
                                                              {"detail", upgradeData.configName},
                                                              {"rest_id", RestId()},
                                                              {"location", "MAP"}});
    GameAnalyticManager::CountAds();
    DailyQuestManager::TrackWatchAd();
    GameAnalyticManager::TrackWatchAdsEvent("SPEEDUP_UPGRADE");
    // Redraws straight away from the shortened delivery, and moves on to the claim look if no time
    // is left.
    UpdateDeliveryTimer();
}

// --- The delivery tutorial ---

void UpgradeDetailController::CheckShowTutDelivery() {
    // Called when a purchase starts a delivery. It does nothing unless the guide exists and has
    // this tutorial due; otherwise it shows the overlay, starts the guide and records the step in
    // the saved tutorial data.
    TutorialMapView* const guide = TutorialMapView::Find();
    if (!guide || !guide->CheckHasTutUpgradeDelivery()) return;
    tutDelivery->SetActive(true);
    guide->ActiveTutorial();
    DataManager::GetDataModel().tutorial->SetInt("delivery1", 1);
}

void UpgradeDetailController::OnClickBtnTutDelivery() {
    // Goes through the ordinary speed-up, which costs nothing here once the timer has set the
    // price to 0 for the tutorial.
    OnClickBtnSpeedUp();
    tutDelivery->SetActive(false);
}

void UpgradeDetailController::HideTut() {
    tutDelivery->SetActive(false);
    // The check also proves that the guide exists before Get is used.
    if (DeliveryTutorialShows()) TutorialMapView::Get().SetFinishCurrentTut();
}
