/*
 * Runs two recurring offers, one for players without an in-app purchase and one for players with
 * at least one, on state kept in the common save under each class's own keys. CanAutoPopup returns
 * a step of a popup chain: when run, it either opens the offer's window and hands the next step to
 * the popup manager, or calls the next step at once. Windows and cool-downs are stored as start
 * times and measured against the clock on demand. State is written before a window opens, and a
 * purchase sets a flag that hides the button until a new window clears it.
 */
#include "data/config/game_config_manager.h"
#include "data/currency/data_currency.h"
#include "data/rules/game_utils.h"
#include "data/save/data_common.h"
#include "data/save/data_manager.h"
#include "foundation/time/date_time_utils.h"
#include "level/play/gameplay_manager.h"
#include "shop/dynamic_offers/dynamic_offer_non_purchaser.h"
#include "shop/dynamic_offers/dynamic_offer_purchaser.h"
#include "shop/dynamic_offers/table_dynamic_offer.h"
#include "shop/dynamic_offers/ui_dynamic_offer.h"
#include "shop/dynamic_offers/ui_dynamic_offer_purchaser.h"
#include "shop/special_offers/special_offer_manager_v2.h"
#include "ui/popups/popup_manager.h"

namespace {

DataCommon& Common() {
    return *DataManager::GetDataModel().common;
}

const DynamicOfferData& NonPurchaser() {
    return GameConfigManager::Instance()->tableDynamicOffer->non_purchaser_data;
}

const DynamicOfferData& Purchaser() {
    return GameConfigManager::Instance()->tableDynamicOffer->purchaser_data;
}

int Gems() {
    return DataManager::GetDataCurrency()->Gems();
}

int BoughtCount() {
    return DataManager::GetDataCurrency()->BuyInAppCount();
}

std::string Today() {
    return DateTimeUtils::ToShortDateStringExact(DateTime::Now());
}

// The text must stay in the format TryParseExactFormat reads, because LeftFrom and ButtonLeft
// parse it back.
std::string NowText() {
    return DateTimeUtils::ToStringFormatExact(DateTime::Now());
}

// Seconds left of `seconds` from the moment stored under `key`; 0 when there is none.
double LeftFrom(const char* key, int seconds) {
    DateTime start;
    if (!DateTimeUtils::TryParseExactFormat(Common().GetString(key), start)) return 0;
    const double left = (start.AddSeconds(seconds) - DateTime::Now()).TotalSeconds();
    // Results below the int range become 0, but other negatives pass through: a 3600-second window
    // begun 4000 seconds ago gives -400. Callers therefore compare with <= 0, not == 0.
    return left < -2147483648.0 ? 0 : left;
}

// Seconds left of the window under `key`, for the button: a missing start reads as now, an unreadable one as 0 left.
bool ButtonLeft(const char* key, int countDown, double& secondsLeft, bool& over) {
    over = false;
    const std::string text = Common().GetString(key);
    DateTime start = DateTime::Now();
    // An unreadable start returns with secondsLeft untouched, so callers set it to 0 first. It
    // also leaves `over` false, so it does not start a cool-down.
    if (!text.empty() && !DateTimeUtils::TryParseExactFormat(text, start)) return true;
    const double elapsed = (DateTime::Now() - start).TotalSeconds();
    const double left = countDown - elapsed;
    secondsLeft = left < -2147483648.0 ? 0 : left;
    // The comparison is strict: at exactly 3600 of 3600 seconds the button still shows, with 0
    // left.
    over = elapsed > countDown;
    return !over;
}

// The dictionary is keyed by text, so the current restaurant's id is turned into a string before
// the search. A restaurant without an entry falls back to max_gem.
int NonPurchaserGemLimit() {
    const DynamicOfferData& row = NonPurchaser();
    const std::string restaurant = Strings::ToString(Gameplay::GameplayManager::CurrentRestaurant);
    for (const auto& [id, limit] : row.max_gem_dict) {
        if (id == restaurant) return limit;
    }
    return row.max_gem;
}

// The row is captured by value, so the callback has its own copy if it runs after the caller has
// returned. A window of another type fails the cast and gets no data.
template <class Window>
void Open(const char* path, const DynamicOfferData& row, const Action& next) {
    PopupManager::Instance()->OpenPopupWindows(
        path,
        [row](Ref<UIPopWindows> window) {
            if (const auto offer = window.As<Window>()) offer->InitData(row, POPUP_SHOW_TYPE::AUTO_POP);
        },
        {}, {}, next);
}

}  // namespace

// --- For players who never paid ---

void DynamicOfferNonPurchaser::OnBuy() {
    // The flag hides the button and stops the reminders of the running window.
    Common().SetInt(KEY_BUY, 1);
}

double DynamicOfferNonPurchaser::GetTimeRemain() {
    return LeftFrom(KEY_TIME, NonPurchaser().count_down);
}

int DynamicOfferNonPurchaser::GetLevelAttemptCount() {
    return Common().GetInt(KEY_ATTEMPTS);
}

void DynamicOfferNonPurchaser::IncreaseLevelAttemptCount() {
    // Attempts count only after the first popup, so the counter measures tries since an opening
    // and not the player's whole past.
    if (Common().GetInt(KEY_AUTO_POPUP) != 0) Common().SetInt(KEY_ATTEMPTS, GetLevelAttemptCount() + 1);
}

void DynamicOfferNonPurchaser::ResetLevelAttempt() {
    Common().SetInt(KEY_ATTEMPTS, 0);
}

bool DynamicOfferNonPurchaser::CanShowRedDot() {
    // The saved value is a mark for "seen": 0 means the dot is still due, and SetShowRedDot turns
    // it off.
    return Common().GetInt(KEY_NOTIFY) == 0;
}

void DynamicOfferNonPurchaser::SetShowRedDot() {
    Common().SetInt(KEY_NOTIFY, 1);
}

void DynamicOfferNonPurchaser::ResetAutoPopup() {
    autoPopup = false;
}

Action DynamicOfferNonPurchaser::CanAutoPopup(const Action& nextAction) {
    // The conditions are read when the step runs, not when it is built. Each path must end in one
    // open() or one nextAction(), or the chain of popups would stop here.
    return [nextAction] {
        const DynamicOfferData& row = NonPurchaser();
        // Besides the usual switches, the special offer must have popped up already and have no
        // time left, so the two do not compete.
        if (row.enable == 0 || !GameUtils::IsFeatureUnlocked(row.unlock_at) || BoughtCount() >= 1 ||
            !SpecialOfferManagerV2::IsAutoPopup() || SpecialOfferManagerV2::GetTimeRemaining() > 0) {
            return nextAction();
        }
        const bool fewGems = Gems() < NonPurchaserGemLimit();
        const bool tried = GetLevelAttemptCount() >= row.auto_popup_attempts;
        const auto open = [&] { Open<UIDynamicOffer>(UIConstants::UIDynamicOffer, row, nextAction); };
        // The first window asks for low gems alone, since attempts are not counted yet. Setting
        // KEY_AUTO_POPUP is what starts that counting.
        if (Common().GetInt(KEY_AUTO_POPUP) == 0 && fewGems) {
            Common().SetString(KEY_TIME, NowText());
            Common().SetInt(KEY_AUTO_POPUP, 1);
            Common().SetString(KEY_SHOW_TIME, Today());
            ResetLevelAttempt();
            return open();
        }
        // No window is running. A new one needs both conditions: with 5 attempts required and a
        // limit of 10 gems, 5 attempts and 9 gems open it, while 10 gems pass on to the next step.
        // A player with plenty of gems and no window so far also ends here, because a missing
        // start gives 0.
        if (GetTimeRemain() <= 0) {
            if (!tried || !fewGems) return nextAction();
            Common().SetString(KEY_TIME, NowText());
            // Clearing the purchase flag brings the button back for the new window; clearing the
            // notify mark brings back the red dot.
            Common().SetInt(KEY_BUY, 0);
            Common().SetInt(KEY_NOTIFY, 0);
            Common().SetString(KEY_SHOW_TIME, Today());
            autoPopup = true;
            ResetLevelAttempt();
            return open();
        }
        // The window is still running and unbought. It reopens on a new day or after enough
        // attempts, whatever the gem count. KEY_TIME is left alone, so a reminder does not
        // lengthen the countdown.
        if (Common().GetInt(KEY_BUY) != 1 && (Common().GetString(KEY_SHOW_TIME) != Today() || tried)) {
            Common().SetInt(KEY_NOTIFY, 0);
            Common().SetString(KEY_SHOW_TIME, Today());
            ResetLevelAttempt();
            autoPopup = true;
            return open();
        }
        nextAction();
    };
}

// Writes nothing, so it can be asked at any time. It takes the cases in the order CanAutoPopup
// does: no window yet, window ended, window running.
bool DynamicOfferNonPurchaser::IsAvailableForShow() {
    const DynamicOfferData& row = NonPurchaser();
    if (row.enable == 0 || !GameUtils::IsFeatureUnlocked(row.unlock_at) || BoughtCount() > 0 ||
        Common().GetInt(KEY_BUY) == 1 || SpecialOfferManagerV2::GetTimeRemaining() > 0) {
        return false;
    }
    const bool fewGems = Gems() < row.max_gem;
    const bool tried = GetLevelAttemptCount() >= row.auto_popup_attempts;
    if (Common().GetInt(KEY_AUTO_POPUP) == 0) return fewGems;
    if (GetTimeRemain() <= 0) return tried && fewGems;
    return tried || Common().GetString(KEY_SHOW_TIME) != Today();
}

bool DynamicOfferNonPurchaser::CanShowBtn(double& secondsLeft) {
    // Set before the checks so that the caller has a defined value on the early return and for an
    // unreadable start.
    secondsLeft = 0;
    const DynamicOfferData& row = NonPurchaser();
    if (row.enable == 0 || !GameUtils::IsFeatureUnlocked(row.unlock_at) || BoughtCount() >= 1 ||
        Common().GetInt(KEY_AUTO_POPUP) == 0 || Common().GetInt(KEY_BUY) == 1) {
        return false;
    }
    bool over = false;
    // This offer has no cool-down, so `over` is not used further.
    return ButtonLeft(KEY_TIME, row.count_down, secondsLeft, over);
}

// --- For paying players ---

void DynamicOfferPurchaser::OnBuy() {
    Common().SetInt(KEY_BUY, 1);
    // Buying ends the offer early, so the cool-down starts here rather than at the end of the
    // countdown.
    SetCoolDownTime();
}

double DynamicOfferPurchaser::GetTimeRemain() {
    return LeftFrom(KEY_TIME, Purchaser().count_down);
}

double DynamicOfferPurchaser::GetCoolDownTime() {
    return LeftFrom(KEY_COOL_DOWN_TIME, Purchaser().cool_down);
}

double DynamicOfferPurchaser::GetCoolDownTimeFromSpecialOffer() {
    return LeftFrom(KEY_COOL_DOWN_TIME_SPECIAL_OFFER, Purchaser().cool_down);
}

void DynamicOfferPurchaser::SetCoolDownTime() {
    // The first start must be kept: CanShowBtn calls this each time it finds the window over, and
    // overwriting would push the end of the cool-down forward with every call.
    if (Common().GetString(KEY_COOL_DOWN_TIME).empty()) Common().SetString(KEY_COOL_DOWN_TIME, NowText());
}

void DynamicOfferPurchaser::SetCoolDownTimeFromSpecialOffer() {
    if (!Common().GetString(KEY_COOL_DOWN_TIME_SPECIAL_OFFER).empty()) return;
    Common().SetString(KEY_COOL_DOWN_TIME_SPECIAL_OFFER, NowText());
}

void DynamicOfferPurchaser::ResetCoolDownTime() {
    // An empty string lets SetCoolDownTime store a start again.
    Common().SetString(KEY_COOL_DOWN_TIME, "");
}

void DynamicOfferPurchaser::CountActiveDayCount() {
    if (Purchaser().enable == 0) return;
    // A day counts once however often this is called, and days without a call do not count: two
    // calls on Monday and one on Wednesday add 2.
    if (Common().GetString(KEY_LAST_ACTIVE_DAY) == Today()) return;
    Common().SetInt(KEY_ACTIVE_DAY_COUNT, GetActiveDayCount() + 1);
    Common().SetString(KEY_LAST_ACTIVE_DAY, Today());
}

void DynamicOfferPurchaser::ResetActiveDayCount() {
    Common().SetInt(KEY_ACTIVE_DAY_COUNT, 0);
    // Today is marked as counted, so the count stays 0 for the rest of this day and reaches 1 on
    // the next active one.
    Common().SetString(KEY_LAST_ACTIVE_DAY, Today());
}

int DynamicOfferPurchaser::GetActiveDayCount() {
    return Common().GetInt(KEY_ACTIVE_DAY_COUNT);
}

bool DynamicOfferPurchaser::CanShowRedDot() {
    return Common().GetInt(KEY_NOTIFY) == 0;
}

void DynamicOfferPurchaser::SetShowRedDot() {
    Common().SetInt(KEY_NOTIFY, 1);
}

Action DynamicOfferPurchaser::CanAutoPopup(const Action& nextAction) {
    return [nextAction] {
        const DynamicOfferData& row = Purchaser();
        // The purchase test is the reverse of the other offer's, so for a given purchase count at
        // most one of the two steps gets past its gate.
        if (row.enable == 0 || !GameUtils::IsFeatureUnlocked(row.unlock_at) || BoughtCount() <= 0) {
            return nextAction();
        }
        const bool due = GetActiveDayCount() >= row.active_day_without_purchasing && Gems() < row.max_gem;
        const auto open = [&] { Open<UIDynamicOfferPurchaser>(UIConstants::UIDynamicOfferPurchaser, row, nextAction); };
        if (due && Common().GetInt(KEY_AUTO_POPUP) == 0) {
            // The first window waits for both cool-downs; later windows wait for this offer's own.
            if (GetCoolDownTime() > 0 || GetCoolDownTimeFromSpecialOffer() > 0) return nextAction();
            Common().SetString(KEY_TIME, NowText());
            Common().SetInt(KEY_AUTO_POPUP, 1);
            Common().SetString(KEY_SHOW_TIME, Today());
            ResetCoolDownTime();
            return open();
        }
        // When `due` holds, a first window has already been opened at this point, because the
        // branch above returns on both of its paths.
        if (due && GetTimeRemain() <= 0 && GetCoolDownTime() <= 0) {
            Common().SetString(KEY_TIME, NowText());
            Common().SetInt(KEY_NOTIFY, 0);
            Common().SetInt(KEY_BUY, 0);
            Common().SetString(KEY_SHOW_TIME, Today());
            // Emptied on opening, so that the end of this window can start a fresh cool-down.
            ResetCoolDownTime();
            return open();
        }
        // The reminder does not depend on `due`: a running, unbought window returns once on a new
        // day even if the player has gained gems.
        if (Common().GetInt(KEY_BUY) != 1 && GetTimeRemain() > 0 && Common().GetString(KEY_SHOW_TIME) != Today()) {
            Common().SetInt(KEY_NOTIFY, 0);
            Common().SetString(KEY_SHOW_TIME, Today());
            return open();
        }
        nextAction();
    };
}

bool DynamicOfferPurchaser::CanShowBtn(double& secondsLeft) {
    secondsLeft = 0;
    const DynamicOfferData& row = Purchaser();
    if (row.enable == 0 || !GameUtils::IsFeatureUnlocked(row.unlock_at) || Common().GetInt(KEY_AUTO_POPUP) == 0 ||
        Common().GetInt(KEY_BUY) == 1) {
        return false;
    }
    bool over = false;
    const bool shown = ButtonLeft(KEY_TIME, row.count_down, secondsLeft, over);
    // Asking for the button is also what notices that the window has run out, so this query may
    // write to the save. Without it, an unbought window would end with no cool-down.
    if (over) SetCoolDownTime();
    return shown;
}
