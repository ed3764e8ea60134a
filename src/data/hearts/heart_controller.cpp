/*
 * Keeps the heart count, the regeneration clock and the end of unlimited time as values in the
 * currency save, so the class holds no state of its own. SubHeart starts the clock when hearts
 * fall below the maximum, and the adding methods raise the change event. Unlimited time comes from
 * explicit grants or from a configured daily window, which GetTimeRemainInfinityDaily turns into
 * stored time. Since CheckHasTimeInfinity goes through that method, merely asking whether hearts
 * are unlimited can write to the save and fill the hearts.
 */
#include "data/hearts/heart_controller.h"

#include "data/config/game_config_manager.h"
#include "data/config/table_store.h"
#include "data/currency/data_currency.h"
#include "data/rules/count_down_time_util.h"
#include "data/save/data_manager.h"
#include "foundation/events/event_manager.h"
#include "foundation/time/date_time_utils.h"
#include "ui/i18n/i18n_extension.h"
#include "ui/notifications/device_notification.h"

namespace {

constexpr int kEveningHour = 20;
constexpr int kMorningHour = 8;

DataCurrency& Currency() {
    return *DataManager::GetDataCurrency();
}

const HeartCfg& Config() {
    return GameConfigManager::Instance()->tableStore->heartCfg;
}

// The earliest date when there is none.
DateTime StoredTime(const char* key) {
    DateTime time;
    DateTimeUtils::TryParseExactFormat(Currency().GetString(key), time);
    return time;
}

void StoreTime(const char* key, DateTime time) {
    Currency().SetString(key, DateTimeUtils::ToStringFormatExact(time));
}

// Negative once the time has passed, which the callers rely on.
int SecondsUntil(DateTime time) {
    return (time - DateTime::Now()).WholeSeconds();
}

// Built on today's date at each call, so the window moves to the new day at midnight.
DateTime DailyWindowStart() {
    return DateTime::Today() + TimeSpan(Config().hStart, Config().mStart, Config().sStart);
}

DateTime DailyWindowEnd() {
    return DailyWindowStart().AddSeconds(Config().durationInfinity);
}

}  // namespace

int HeartController::GetCurrentHeart() {
    return Currency().Heart();
}

bool HeartController::CheckMaxHeart() {
    return GetCurrentHeart() >= MaxHeart;
}

// With 3 hearts, adding 4 gives clamp(2, 0, 4) = 2. With 7 hearts the room is -2 and nothing is
// added. A negative `n` counts as 0, so this cannot take hearts.
void HeartController::AddHeart(int n) {
    // Lives held above the maximum are kept, not taken back.
    Currency().AddHeart(std::clamp(MaxHeart - GetCurrentHeart(), 0, std::max(n, 0)));
    EventManager::RaiseOnHeartChangeEvent();
}

void HeartController::AddClaimedHeart(int n) {
    if (n <= 0) return;
    Currency().AddHeart(n);
    EventManager::RaiseOnHeartChangeEvent();
}

bool HeartController::IsFullForALife() {
    return CheckHasTimeInfinity() || CheckMaxHeart();
}

// Asking for 10 is treated as 5, which fits only at zero hearts; asking for 0 is treated as 1.
bool HeartController::HasRoomFor(int n) {
    if (CheckHasTimeInfinity()) return false;
    return GetCurrentHeart() + std::clamp(n, 1, MaxHeart) <= MaxHeart;
}

void HeartController::SubHeart() {
    if (CheckHasTimeInfinity()) return;
    if (GetCurrentHeart() > 0) {
        Currency().AddHeart(-1);
        // Must follow the deduction, because it looks at the new count.
        CheckSetRunOutHeart();
    }
    // A loss from above the maximum leaves the hearts full, with nothing to regenerate.
    if (GetCurrentHeart() < MaxHeart) SetTimeHeart();
    EventManager::RaiseOnHeartChangeEvent();
}

// Starts the clock only for a count below the maximum; a larger count is cut to it.
void HeartController::SetNumHeart(int n) {
    if (n < MaxHeart) SetTimeHeart();
    Currency().SetHeart(std::min(n, MaxHeart));
}

void HeartController::IsHasHeartOrInfinityHeart(const Action& ifTrue, const Action& ifFalse) {
    if (CheckHasTimeInfinity() || GetCurrentHeart() > 0) {
        ifTrue();
    } else {
        ifFalse();
    }
}

// Nothing in this class resets the flag, so running out once opens the daily window to the player
// from then on.
void HeartController::CheckSetRunOutHeart() {
    if (GetCurrentHeart() < 1) Currency().SetInt(KeyRunOutOfHeart, 1);
}

bool HeartController::IsRunOutHeartEver() {
    return Currency().GetInt(KeyRunOutOfHeart) == 1;
}

// Restarting a running clock would throw away the time already waited.
void HeartController::SetTimeHeart() {
    if (!CheckHasTimeHeart()) StoreTime(KeyTimeHeart, DateTime::Now());
}

bool HeartController::CheckHasTimeHeart() {
    return !GetTimeHeart().empty();
}

std::string HeartController::GetTimeHeart() {
    return Currency().GetString(KeyTimeHeart);
}

DateTime HeartController::GetTimeHeartDt() {
    return StoredTime(KeyTimeHeart);
}

void HeartController::DeleteKeyCountTime() {
    if (CheckHasTimeHeart()) Currency().SetString(KeyTimeHeart, "");
}

// With an interval of 1800, 2 hearts and 600 seconds waited, the next heart takes 1200 and the two
// after it 3600, so 4800 in all.
double HeartController::GetFullRefillTime() {
    if (CheckMaxHeart()) return 0;
    const double interval = Config().durationRestore;
    const double toNextHeart = std::max(0.0, interval - (DateTime::Now() - GetTimeHeartDt()).TotalSeconds());
    return toNextHeart + interval * (MaxHeart - 1 - GetCurrentHeart());
}

void HeartController::OnCountTimeHeart(Ref<Text> text, int seconds) {
    text->SetText(Qavi::Tools::CountDownTimeUtil::GetTimeEvent(seconds));
}

void HeartController::CheckRegainHeartNotification2() {
    if (GetCurrentHeart() >= 1) return;
    const DateTime start = GetTimeHeartDt();
    if (start == DateTime::MinValue()) return;

    // The start lies in the past, so its seconds are negative: 1800 - 600 leaves 1200.
    int seconds = Config().durationRestore + SecondsUntil(start);
    // No notice for a heart already due, or one that arrives while hearts are still unlimited.
    if (seconds <= 0 || GetTotalTimeRemainInfinity() >= seconds) return;
    // Nor for one due inside today's window.
    if (seconds >= SecondsUntil(DailyWindowStart()) && seconds <= SecondsUntil(DailyWindowEnd())) return;

    // A heart due in the evening is announced at eight that morning: after eight there is nothing left to announce.
    if (DateTime::Now().AddSeconds(seconds).Hour() >= kEveningHour) {
        seconds = SecondsUntil(DateTime::Today().AddHours(kMorningHour));
    }
    if (seconds < 1) return;
    DeviceNotification::SendNotification(seconds, I18nExtension::GetTextI18n("Notification/heart_refill_content"),
                                         I18nExtension::GetTextI18n("Notification/heart_refill"),
                                         LocalNotificationEnum::Heart_Refill);
}

void HeartController::AddTimeSecondsInfinity(int seconds) {
    // The check protects hearts above the maximum, which SetNumHeart would cut down.
    if (GetCurrentHeart() < MaxHeart) SetNumHeart(MaxHeart);
    const DateTime end = StoredTime(KeyTimeInfinity);
    // Running time is extended and expired time restarts from now: adding 1800 to 600 left gives
    // 2400, otherwise 1800.
    StoreTime(KeyTimeInfinity, (SecondsUntil(end) < 1 ? DateTime::Now() : end).AddSeconds(seconds));
}

// Clearing the old end first makes the new time replace what was left instead of extending it.
void HeartController::SetTimeInfinity(int seconds) {
    DeleteKeyCountInfinity();
    AddTimeSecondsInfinity(seconds);
}

void HeartController::DeleteKeyCountInfinity() {
    Currency().SetString(KeyTimeInfinity, "");
}

// Never negative: an end that has passed is deleted here, on reading.
int HeartController::GetTotalTimeRemainInfinity() {
    if (Currency().GetString(KeyTimeInfinity).empty()) return 0;
    const TimeSpan left = StoredTime(KeyTimeInfinity) - DateTime::Now();
    if (left >= TimeSpan()) return left.WholeSeconds();
    DeleteKeyCountInfinity();
    return 0;
}

bool HeartController::CheckHasTimeInfinity() {
    // The daily check goes first because it may grant the window; behind the other operand it
    // would be skipped while unlimited time runs.
    return GetTimeRemainInfinityDaily() >= 1 || GetTotalTimeRemainInfinity() > 0;
}

// For a window from 19:00 lasting 7200 seconds, 18:00 is 10800 from the end, more than the
// duration, so 0; 20:00 gives 3600 and 22:00 gives -3600.
int HeartController::CheckHasTimeInfinityDaily() {
    const int left = SecondsUntil(DailyWindowEnd());
    return left > Config().durationInfinity ? 0 : left;
}

bool HeartController::CheckAddHeartInfinityDaily() {
    return StoredTime(KeyAddInfinityHeartDaily).Date() == DateTime::Today();
}

int HeartController::GetTimeRemainInfinityDaily() {
    if (!IsRunOutHeartEver()) return -1;
    const int left = CheckHasTimeInfinityDaily();
    if (left >= 1 && !CheckAddHeartInfinityDaily()) {
        AddTimeSecondsInfinity(left);
        // The marker limits the grant to once a day; without it each call would add the remaining
        // time again.
        StoreTime(KeyAddInfinityHeartDaily, DateTime::Now());
    }
    return left;
}
