/*
 * Runs the countdown on a card whose level is on its way, and the two ways to shorten it: gems or
 * a rewarded ad. A timer ticks twice a second, reads the stored end time anew and redraws the
 * text, the bar and the gem price. The price left in currentGemDelivery by the last redraw is what
 * a press on the gem button charges. An ad changes the stored time and then forces a tick. When
 * the time is up the card only stops counting; the screen hands the level over.
 */
#include "data/config/game_config_manager.h"
#include "data/config/table_global.h"
#include "data/currency/data_currency.h"
#include "data/records/model_upgrade_data.h"
#include "data/rules/game_utils.h"
#include "data/save/data_manager.h"
#include "foundation/routines/mono_extensions.h"
#include "foundation/time/date_time_utils.h"
#include "foundation/time/time_utils.h"
#include "level/play/gameplay_manager.h"
#include "quests/daily_quests/daily_quest_manager.h"
#include "shop/ads/iron_source_controller.h"
#include "ui/analytics/game_analytic_manager.h"
#include "ui/facade/ui_utils.h"
#include "ui/guide/tutorial_map_view.h"
#include "ui/i18n/i18n_extension.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/ui_constants.h"
#include "ui/tips/tip_text.h"
#include "ui/widgets/ui_coundown_time.h"
#include "upgrades/rules/upgrade_manager.h"
#include "upgrades/rules/upgrade_rows.h"
#include "upgrades/screen/ui_upgrade.h"
#include "upgrades/screen/ui_upgrade_item.h"

using Gameplay::GameplayManager;

namespace {

constexpr const char* kPlacement = "UpgradeSpeedUp";
// Gem prices go by started blocks of this length, which is a quarter of an hour.
constexpr int kBlockSeconds = 900;
constexpr int kGemsPerBlock = 2;
// Shorter than a second, so the shown time does not lag a whole second behind the clock.
constexpr float kTickSeconds = 0.5f;
constexpr float kBlinkSeconds = 0.6f;
constexpr float kGreyIconY = 10;

const TableGlobal& Global() {
    return *GameConfigManager::Instance()->tableGlobal;
}

// Gives nothing when no delivery is stored or its text can't be parsed, which is not the same as
// 0. The value is negative once the end has passed, and the cast drops fractions, so 0.9 seconds
// left already counts as 0.
std::optional<int> SecondsLeft(int restId, int itemId) {
    DateTime end;
    const ModelUpgradeData record = UpgradeRows::Record(restId, itemId);
    if (record.timedv.empty() || !DateTimeUtils::TryParseExactFormat(record.timedv, end)) return std::nullopt;
    return static_cast<int>((end - ModelUpgradeData::DeliveryNow()).TotalSeconds());
}

void RaiseGreyIcon(Ref<Image> icon) {
    icon->node().SetLocalPosition({icon->node().LocalPosition().x, kGreyIconY});
}

}  // namespace

// Two gems for each started block, with a configured price for the last stretch. Above
// deliverMinTime, 600 seconds cost 2, 900 are one whole block and cost 2, 901 cost 4, and 2000 are
// two blocks and a part, so 6. The configured limit is tested first and wins even where it reaches
// into the blocks.
int UIUpgradeItem::CalculateDeliveryCost(int seconds) {
    if (seconds <= Global().deliverMinTime) return Global().deliverCostMinTime;
    if (seconds < kBlockSeconds) return kGemsPerBlock;
    const int blocks = seconds / kBlockSeconds;
    const bool whole = static_cast<float>(seconds) / kBlockSeconds == static_cast<float>(blocks);
    return kGemsPerBlock * blocks + (whole ? 0 : kGemsPerBlock);
}

// One item of restaurant 1 can't be sped up at all. A card without data answers false.
bool UIUpgradeItem::DisableSpeedUpOption() const {
    return restId == 1 && currentItemData && currentItemData->id == disableSpeedUpItemId;
}

void UIUpgradeItem::StartDeliveryTimer() {
    // Ends an earlier run first, so that a second start does not leave two timers or two blinks on
    // one card.
    StopDeliveryTimer();
    playingStarAnim = true;
    if (const Ref<Image> star = objBlinkStar ? objBlinkStar->GetComponent<Image>() : nullptr) {
        objBlinkStar->SetActive(true);
        // One blink takes 1.2 seconds, out and in, and repeats until StopBlinkStar kills it.
        blink_ = Tween::Sequence()
                     .Append(Tween::Fade(star, 0, kBlinkSeconds))
                     .Append(Tween::Fade(star, 1, kBlinkSeconds))
                     .SetLoops(-1)
                     .SetRealTime()
                     .SetTarget(objBlinkStar);
    }
    // The first tick comes on the next frame, so the card does not show old numbers for half a
    // second. The waits are in real time and go on while the game clock stands still.
    deliveryTimer_ = MonoExtensions::InvokeRepeatingSafe(
        this, [this] { UpdateDeliveryTimer(); }, NextFrame(), WaitRealSeconds(kTickSeconds));
}

void UIUpgradeItem::StopDeliveryTimer() {
    deliveryTimer_.Stop();
    StopBlinkStar();
}

void UIUpgradeItem::StopBlinkStar() {
    playingStarAnim = false;
    blink_.Kill();
    // The blink may be killed halfway through a fade, so the star is put back to full strength.
    if (const Ref<Image> star = objBlinkStar ? objBlinkStar->GetComponent<Image>() : nullptr) star->color.a = 1;
}

void UIUpgradeItem::UpdateDeliveryTimer() {
    if (!currentItemData) return;
    const std::optional<int> left = SecondsLeft(restId, currentItemData->id);
    if (!left) return;

    TutorialMapView* const guide = TutorialMapView::Find();
    const bool lastBought = controller && controller->currentUpgradedItem.Get() == this;
    // The tutorial is asked before the arrival check: the card bought last shows the free finish
    // even if its time has already run out.
    if (lastBought && guide && guide->IsShowingUpgradeDeliveryTut()) return ShowTutorialDelivery();

    // Stops without a last redraw. The arrived level is picked up by
    // UIUpgrade::CheckDeliveredItem.
    if (*left <= 0) return StopDeliveryTimer();
    ShowCountdown(*left);
}

void UIUpgradeItem::ShowCountdown(int seconds) {
    // At least 1, so a row without a waiting time can't divide by zero. With 600 in total and 150
    // left the bar stands at 450 / 600, or 0.75.
    const float total = static_cast<float>(std::max(currentItemData->waittingTime, 1));
    txtDeliveryTime->SetText(GameUtils::GetTimeStringMapBtn(seconds));
    imgDeliveryFill->SetFillAmount((total - static_cast<float>(seconds)) / total);
    // Kept for OnClickBtnSpeedUp, so the player pays the price that was on the button and not one
    // worked out anew at the press.
    currentGemDelivery = CalculateDeliveryCost(seconds);
    speedUpGroup->SetActive(true);
    I18nExtension::SetTextI18n(txtSpeedUpLabel, "Upgrade/get_now");

    if (!DisableSpeedUpOption()) {
        // Just one of the two buttons shows: a price of 0 brings up the free one.
        btnSpeedUp->SetActive(currentGemDelivery != 0);
        btnSpeedUpFree->SetActive(currentGemDelivery == 0);
        txtSpeedUpPrice->SetText(Strings::ToString(currentGemDelivery));
    } else {
        btnSpeedUp->SetActive(false);
        btnSpeedUpFree->SetActive(false);
        return;
    }
    // Above the configured limit the ad is announced as a speed-up, and from the limit down as
    // getting the item now. The normal and the grey button carry the same text.
    const char* adTerm = seconds > Global().upgrade_reduce_time_finish ? "Upgrade/speed_up_x2" : "Upgrade/get_now";
    I18nExtension::SetTextI18n(txtSpeedUpAds, adTerm);
    I18nExtension::SetTextI18n(txtSpeedUpAdsGrey, adTerm);
}

// The tutorial asks for the free finish, whatever time is left.
void UIUpgradeItem::ShowTutorialDelivery() {
    txtDeliveryTime->SetText(GameUtils::GetTimeStringMapBtn(currentItemData->waittingTime));
    btnSpeedUpFree->SetActive(true);
    btnSpeedUp->SetActive(false);
    imgDeliveryFill->SetFillAmount(0);
    currentGemDelivery = 0;
    speedUpGroup->SetActive(true);
    // The star keeps blinking: the delivery is still on its way.
    deliveryTimer_.Stop();
}

void UIUpgradeItem::OnClickBtnSpeedUp() {
    if (!currentItemData) return;
    if (DataManager::GetDataCurrency()->Gems() < currentGemDelivery) {
        UIUtils::OpenSmallIAP(currentGemDelivery, GameplayManager::CurrentRestaurant);
        return;
    }
    // On a refusal the card is left as it is and the countdown goes on.
    if (!UpgradeManager::FinishDeliveryWithGems(restId, *currentItemData, currentGemDelivery)) return;
    // It has arrived: the screen's check hands it over.
    StopDeliveryTimer();
    speedUpGroup->SetActive(false);
    txtDeliveryTime->SetText(GameUtils::GetTimeStringMapBtn(0));
    imgDeliveryFill->SetFillAmount(1);
}

void UIUpgradeItem::OnClickBtnSpeedUpAds() {
    const Ref<IronSourceController> ads = IronSourceController::Instance();
    if (!ads || !currentItemData) return;
    // Blocked while the ad is on its way, so a second press can't ask for another. It is released
    // when the ad ends, with or without a reward, or when none can be shown.
    btnSpeedUpAds->SetInteractable(false);
    const auto onFinish = Bind([this](bool rewarded) {
        if (btnSpeedUpAds) btnSpeedUpAds->SetInteractable(true);
        if (!rewarded) return;
        // The ad is counted before the buttons are redrawn here and on the other cards, so their
        // state is asked for with this ad included.
        UIUpgrade::WatchAdsCount();
        UpdateBtnSpeedUpAds();
        if (controller) controller->UpdateBtnSpeedAdsAllItems();
        UpgradeManager::ShortenDeliveryByAd(restId, *currentItemData);
        GameAnalyticManager::TrackEvent("SPEED_UP_ADS_DELIVERY", Json({{"change_type", "BUY_UPGRADE_DELIVERY"},
                                                                       {"detail", currentItemData->configName},
                                                                       {"rest_id", restId},
                                                                       {"location", "MAP"}}));
        GameAnalyticManager::CountAds();
        DailyQuestManager::TrackWatchAd();
        GameAnalyticManager::TrackWatchAdsEvent("SPEEDUP_UPGRADE");
        // Ticks at once instead of waiting for the timer, so the shortened time shows straight
        // away, or the countdown stops if nothing is left.
        UpdateDeliveryTimer();
    });
    const auto canShow = Bind([this](bool shows) {
        // When an ad does show, onFinish does the rest; only a missing ad needs the button back
        // and a tip.
        if (shows || !btnSpeedUpAds) return;
        btnSpeedUpAds->SetInteractable(true);
        TipText::Create(btnSpeedUpAds->node(), TipDirection::Up, "no_ads_available_msg");
    });
    ads->ShowRewardedVideo2(kPlacement, onFinish, canShow);
}

void UIUpgradeItem::OnClickBtnSpeedUpAdsGrey() {
    if (UIUpgrade::IsWatchAdsLimit()) {
        // The limit is shown with a countdown to the next midnight of the anti-cheat clock: at
        // 22:15 the window counts down 1 hour 45 minutes.
        const DateTime midnight = TimeUtils::GetAntiCheatTime().Date().AddDays(1);
        if (const auto window = PopupManager::Open<UICoundownTime>(UIConstants::UICountdownTime)) {
            window->Init("no_ads_available", "time_left_to_watch_ads", midnight);
        }
        return;
    }
    // The same notice serves two cases. With a connection the text says that no ads are available,
    // without one that the connection is missing.
    if (GameUtils::HasInternet()) {
        UIUtils::NoInternetNotice({}, false, "no_ads_available", "no_available_ads");
    } else {
        UIUtils::NoInternetNotice({}, false, "no_internet_connection", "please_check_internet");
    }
}

void UIUpgradeItem::SetAdButtons(bool showNormal, bool showGrey) {
    if (btnSpeedUpAds) btnSpeedUpAds->SetActive(showNormal);
    if (!btnSpeedUpAdsGrey) return;
    btnSpeedUpAdsGrey->SetActive(showGrey);
}

// Differs from UpdateBtnSpeedUpAds only for the item that can't be sped up: here its grey button
// stays in view, there both are hidden. The other one also does nothing on a card without the
// normal button.
void UIUpgradeItem::CheckUpdateBtnSpeedUpAds() {
    ShowAdButtons(true);
}

void UIUpgradeItem::UpdateBtnSpeedUpAds() {
    if (btnSpeedUpAds) ShowAdButtons(false);
}

void UIUpgradeItem::ShowAdButtons(bool greyWhenDisabled) {
    if (DisableSpeedUpOption()) {
        SetAdButtons(false, greyWhenDisabled);
        if (imgSpeedUpAdsGrey) RaiseGreyIcon(imgSpeedUpAdsGrey);
        if (btnSpeedUpAdsGrey) btnSpeedUpAdsGrey->SetInteractable(false);
        return;
    }
    const bool enabled = UIUpgrade::IsEnableSpeedUpBtn();
    SetAdButtons(enabled, !enabled);
    // The grey button must take presses, because OnClickBtnSpeedUpAdsGrey tells the player why
    // there is no ad.
    if (btnSpeedUpAdsGrey) btnSpeedUpAdsGrey->SetInteractable(true);
}

void UIUpgradeItem::ShowDelivery() {
    if (!txtDeliverIn) return;
    // The line is hidden when the card has no row to buy, when the row's wait is below one second,
    // or when deliveries are off.
    const bool none = !upgradeData || upgradeData->waittingTime < 1 || UpgradeManager::HasNoDelivery();
    txtDeliverIn->SetActive(!none);
    if (none) return;
    I18nExtension::SetTextI18n(txtDeliverIn, "Upgrade/deliver_in",
                               {{"NUM", GameUtils::GetTimeStringMapBtn(upgradeData->waittingTime)}});
}

void UIUpgradeItem::HideDelivery() {
    if (txtDeliverIn) txtDeliverIn->SetActive(false);
}
