/*
 * Runs the offer for players without purchases from a saved start time. CanShowBtn saves that time
 * and GetTimeRemaining derives the time left from it; until it is saved, the automatic popup
 * passes straight on. CanAutoPopup returns a step for a chain of actions, which opens the window
 * or calls the next action. ParseLastTimeActive caches the saved activity time on which repeated
 * popups depend.
 */
#include "shop/special_offers/special_offer_manager_v2.h"

#include "data/config/game_config_manager.h"
#include "data/rules/game_utils.h"
#include "data/save/data_common.h"
#include "data/save/data_manager.h"
#include "foundation/time/date_time_utils.h"
#include "shop/dynamic_offers/dynamic_offer_purchaser.h"
#include "shop/special_offers/table_special_offer_v2.h"
#include "shop/special_offers/ui_special_offer_v2.h"
#include "ui/i18n/i18n_extension.h"
#include "ui/notifications/device_notification.h"
#include "ui/popups/popup_manager.h"

namespace {

constexpr double kReminderLead = 3600;

DataCommon& Common() {
    return *DataManager::GetDataModel().common;
}

const TableSpecialOfferV2& Table() {
    return *GameConfigManager::Instance()->tableSpecialOfferV2;
}

bool Bought() {
    return Common().GetInt(SpecialOfferManagerV2::KEY_BUY) == 1;
}

}  // namespace

void SpecialOfferManagerV2::OnBuy() {
    Common().SetInt(KEY_BUY, 1);
    DynamicOfferPurchaser::SetCoolDownTimeFromSpecialOffer();
}

bool SpecialOfferManagerV2::IsAutoPopup() {
    return Common().GetInt(KEY_AUTO_POP) == 1;
}

double SpecialOfferManagerV2::GetTimeRemaining() {
    DateTime start;
    if (!DateTimeUtils::TryParseExactFormat(Common().GetString(KEY_TIME), start)) return 0;
    const double left = (start.AddSeconds(Table().count_down) - DateTime::Now()).TotalSeconds();
    // CanShowBtn casts this to int, and the cast is undefined for a double below the int range. An
    // end that far back is given as 0, which still counts as ended.
    return left < -2147483648.0 ? 0 : left;
}

bool SpecialOfferManagerV2::CanShowBtn(int& secondsLeft) {
    secondsLeft = 0;
    if (!GameUtils::IsFeatureUnlocked(Table().unlock_btn_at) || Bought() || GameUtils::IsPurchasePlayer()) return false;
    if (Common().GetString(KEY_TIME).empty())
        Common().SetString(KEY_TIME, DateTimeUtils::ToStringFormatExact(DateTime::Now()));
    const double left = GetTimeRemaining();
    secondsLeft = static_cast<int>(left);
    if (left <= 0) {
        DynamicOfferPurchaser::SetCoolDownTimeFromSpecialOffer();
        return false;
    }
    return true;
}

Action SpecialOfferManagerV2::CanAutoPopup(const Action& nextAction) {
    // nextAction is copied in because this step can run after CanAutoPopup has returned. Each path
    // either calls it or hands it to the popup manager; one that did neither would stop the chain.
    return [nextAction] {
        if (!GameUtils::IsFeatureUnlocked(Table().unlock_at) || Bought() || GameUtils::IsPurchasePlayer() ||
            GetTimeRemaining() <= 0) {
            return nextAction();
        }
        const auto open = [&nextAction] {
            PopupManager::Instance()->OpenPopupWindows(
                UIConstants::UISpecialOfferV2,
                [](Ref<UIPopWindows> window) {
                    if (const auto offer = window.As<UISpecialOfferV2>()) offer->SetOpenType(POPUP_SHOW_TYPE::AUTO_POP);
                },
                {}, {}, nextAction);
            ResetParseLastTimeActive();
        };
        // The chances are tried in order: the first popup ever, then one at the second level, then
        // repeats after the interval. The flags are saved before opening, so each of the first two
        // is used once.
        if (Common().GetInt(KEY_AUTO_POP) == 0) {
            Common().SetInt(KEY_AUTO_POP, 1);
            return open();
        }
        const LevelConfigure& second = Table().auto_popup_2nd_time;
        // The level has to match exactly, so a player already past it does not get this popup.
        if (DataManager::GetRestaurantLevels(second.RestID) == second.NumLevel && Common().GetInt(KEY_AUTO_POP2) == 0) {
            Common().SetInt(KEY_AUTO_POP2, 1);
            return open();
        }
        ParseLastTimeActive();
        // MaxValue stands for no saved time, so it is sorted out before seconds are added to it.
        // With an interval of 600 and a saved time of 12:00, the offer opens from 12:10.
        if (lastTimeActiveDt == DateTime::MaxValue()) return nextAction();
        if (lastTimeActiveDt.AddSeconds(Table().auto_popup_interval) > DateTime::Now()) return nextAction();
        open();
    };
}

void SpecialOfferManagerV2::SetLastTimeActive() {
    Common().SetString(KEY_LAST_ACTIVE_TIME, DateTimeUtils::ToStringFormatExact(DateTime::Now()));
}

void SpecialOfferManagerV2::ResetLastTimeActive() {
    Common().SetString(KEY_LAST_ACTIVE_TIME, "");
}

void SpecialOfferManagerV2::ParseLastTimeActive() {
    if (parseLastTimeActive) return;
    parseLastTimeActive = true;
    DateTime parsed;
    if (DateTimeUtils::TryParseExactFormat(Common().GetString(KEY_LAST_ACTIVE_TIME), parsed)) lastTimeActiveDt = parsed;
}

// Makes the next parse read the save again. Until then the cached time stays as first read, even
// if SetLastTimeActive has saved a newer one.
void SpecialOfferManagerV2::ResetParseLastTimeActive() {
    lastTimeActiveDt = DateTime::MaxValue();
    parseLastTimeActive = false;
}

void SpecialOfferManagerV2::CheckPushNotification() {
    int secondsLeft = 0;
    if (!CanShowBtn(secondsLeft)) return;
    // With 5400 seconds left the reminder comes in 1800; with an hour or less left, none is sent.
    const double delay = secondsLeft - kReminderLead;
    if (delay <= 0) return;
    DeviceNotification::SendNotification(static_cast<int>(delay),
                                         I18nExtension::GetTextI18n("IAP/special_offer_notification2"), "",
                                         LocalNotificationEnum::Special_Offer_Rest1);
}
