/*
 * Keeps the daily limit on ads watched for upgrade speed-ups and runs the countdown of the
 * no-delivery period. The ad count and its day live in the common save, so the cards share one
 * limit: IsWatchAdsLimit clears a count from another day, and WatchAdsCount adds to it.
 * CheckTimerNoDelivery restarts the countdown, whose seconds pass through CountdownDigits to Roll,
 * and when time runs out it switches the offer and the cards' delivery lines back.
 */
#include "data/config/game_config_manager.h"
#include "data/config/table_global.h"
#include "data/save/data_common.h"
#include "data/save/data_manager.h"
#include "foundation/routines/mono_extensions.h"
#include "foundation/time/date_time_utils.h"
#include "foundation/time/time_utils.h"
#include "shop/ads/iron_source_controller.h"
#include "upgrades/deliveries/rolling_digits.h"
#include "upgrades/offers/ui_upgrade_iap.h"
#include "upgrades/rules/upgrade_manager.h"
#include "upgrades/screen/ui_upgrade.h"
#include "upgrades/screen/ui_upgrade_item.h"

namespace {

constexpr const char* kAdsCount = "watch_ads_upgrade_count";
constexpr const char* kAdsCountDay = "watch_ads_upgrade_count_checked_date";
constexpr const char* kPlacement = "UpgradeSpeedUp";

constexpr float kRest = 2.5f;
constexpr float kBelow = -40;
constexpr float kAbove = 42;
constexpr float kRollSeconds = 0.3f;

DataManagerBase& Common() {
    return *DataManager::GetDataModel().common;
}

std::string Today() {
    return DateTimeUtils::ToShortDateStringExact(TimeUtils::GetAntiCheatTime());
}

// Out at the bottom with the old text, in from the top with the new.
void SetY(Ref<Node> node, float y) {
    node->SetLocalPosition({node->LocalPosition().x, y});
}

void Roll(Ref<Text> label, const DigitRoll& digit) {
    // Stops a roll still under way, since two sequences on one label would fight over its height
    // and text.
    Tween::KillTarget(&label->node());
    // A digit without an old text is set at once and put back at its resting height, which a
    // stopped roll may have left.
    if (!digit.from) {
        label->SetText(digit.text);
        SetY(&label->node(), kRest);
        return;
    }
    label->SetText(*digit.from);
    SetY(&label->node(), kRest);
    Tween::Sequence()
        .AppendInterval(digit.delay)
        .Append(Tween::MoveLocalY(&label->node(), kBelow, kRollSeconds))
        .AppendCallback([label, text = digit.text] {
            // The label can be gone by the time the delay and the first move have passed.
            if (!label) return;
            label->SetText(text);
            SetY(&label->node(), kAbove);
        })
        .Append(Tween::MoveLocalY(&label->node(), kRest, kRollSeconds))
        .SetRealTime()
        .SetTarget(&label->node());
}

}  // namespace

bool UIUpgrade::IsWatchAdsLimit() {
    const TableGlobal& global = *GameConfigManager::Instance()->tableGlobal;
    if (global.disableLimitAdsUpgrade) return false;
    const int count = Common().GetInt(kAdsCount, 0);
    // With no day stored there is nothing to compare, so the count stands as it is.
    if (!Common().HasKey(kAdsCountDay)) return count >= global.watch_ads_upgrade_limit;
    DateTime day;
    // A stored day that can't be parsed counts as another day and leads to the reset below.
    if (DateTimeUtils::TryParseExactShortDateFormat(Common().GetString(kAdsCountDay), day) &&
        DateTimeUtils::ToShortDateStringExact(day) == Today()) {
        return count >= global.watch_ads_upgrade_limit;
    }
    // This query writes to the save. With a limit of 5 and 5 ads counted yesterday, the count
    // drops to 0 and the answer is false; a limit of 0 still answers true.
    Common().SetInt(kAdsCount, 0);
    Common().SetString(kAdsCountDay, Today());
    return 0 >= global.watch_ads_upgrade_limit;
}

void UIUpgrade::WatchAdsCount() {
    // Adds to whatever is stored and stamps today on it, so IsWatchAdsLimit has to run first on a
    // new day to clear the old count.
    Common().SetInt(kAdsCount, Common().GetInt(kAdsCount, 0) + 1);
    Common().SetString(kAdsCountDay, Today());
}

bool UIUpgrade::IsAdsAvailable() {
    const Ref<IronSourceController> ads = IronSourceController::Instance();
    return ads && ads->IsRewardVideoAvailable(kPlacement);
}

bool UIUpgrade::IsEnableSpeedUpBtn() {
    // The limit is asked first, so its reset for a new day happens even when no ad is ready.
    return !IsWatchAdsLimit() && IsAdsAvailable();
}

void UIUpgrade::UpdateBtnSpeedAdsAllItems() {
    for (const Ref<UIUpgradeItem>& card : listUpgradeItems) {
        if (card) card->CheckUpdateBtnSpeedUpAds();
    }
}

void UIUpgrade::HideDeliveryAllItem() {
    for (const Ref<UIUpgradeItem>& card : listUpgradeItems) {
        if (card) card->HideDelivery();
    }
}

void UIUpgrade::CheckShowDeliveryAllItem() {
    for (const Ref<UIUpgradeItem>& card : listUpgradeItems) {
        if (card) card->ShowDelivery();
    }
}

void UIUpgrade::UpdateUIIAP(bool noDelivery) {
    if (!uiUpgradeIAP) return;
    if (noDelivery) {
        uiUpgradeIAP->ShowNoDelivery();
    } else {
        uiUpgradeIAP->HideNoDelivery();
    }
}

void UIUpgrade::CheckTimerNoDelivery() {
    // Stopping and hiding first lets this be called again at any time without a second timer, and
    // leaves the clock hidden on both early returns.
    timerNoDelivery.Stop();
    objTimerNoDelivery->SetActive(false);
    if (!UpgradeManager::HasNoDelivery()) return;
    const int left = UpgradeManager::NoDeliverySecondsLeft();
    if (left <= 0) return;
    objTimerNoDelivery->SetActive(true);
    SetTextCoutDown(left);

    timerNoDelivery = MonoExtensions::InvokeRepeatingSafe(
        this,
        [this] {
            const int seconds = UpgradeManager::NoDeliverySecondsLeft();
            if (seconds > 0) return SetTextCoutDown(seconds);
            objTimerNoDelivery->SetActive(false);
            timerNoDelivery.Stop();
            UpdateUIIAP(false);
            CheckShowDeliveryAllItem();
        },
        NextFrame(), WaitRealSeconds(1));
}

void UIUpgrade::SetTextCoutDown(int seconds) {
    const std::array<DigitRoll, 4> digits = CountdownDigits(seconds);
    // Stops at the shorter of the two lists, so a template with fewer than four labels shows only
    // the leading digits.
    for (size_t index = 0; index < digits.size() && index < lstTextTimeCout.size(); ++index) {
        if (lstTextTimeCout[index]) Roll(lstTextTimeCout[index], digits[index]);
    }
}
