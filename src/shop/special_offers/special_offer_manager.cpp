/*
 * Decides when the offer starts, shows and ends, from the table's rules and values saved in
 * DataCommon. CanAutoPopup starts a run by saving its end time, and GetTimeLeft measures the time
 * left from that value. CheckDayInRow lists the days played, which can start a new run, while
 * CheckIfNeedIgnoredTime notes the day a run ended. That note has to be written before
 * CheckDayInRow runs, or the day is listed like another. The day list and autoPopupCalled are also
 * held in memory.
 */
#include "shop/special_offers/special_offer_manager.h"

#include "data/config/game_config_manager.h"
#include "data/config/table_global.h"
#include "data/currency/data_currency.h"
#include "data/save/data_common.h"
#include "data/save/data_manager.h"
#include "foundation/time/date_time_utils.h"
#include "shop/special_offers/table_special_offer.h"

namespace {

DataCommon& Common() {
    return *DataManager::GetDataModel().common;
}

const TableSpecialOffer& Table() {
    return *GameConfigManager::Instance()->tableSpecialOffer;
}

bool Enabled() {
    return GameConfigManager::Instance()->tableGlobal->enable_special_offer != 0;
}

// Read from the save on first use. The optional tells a list not yet read from one that is empty,
// so an empty list is not loaded again.
std::vector<std::string>& DayList() {
    if (!SpecialOfferManager::listDayInRow) SpecialOfferManager::listDayInRow = SpecialOfferManager::LoadDayInRow();
    return *SpecialOfferManager::listDayInRow;
}

TimeSpan TimeLeft() {
    TimeSpan left;
    DateTime end;
    bool empty = false;
    SpecialOfferManager::GetTimeLeft(left, end, empty);
    return left;
}

}  // namespace

bool SpecialOfferManager::Unlock() {
    const LevelConfigure& gate = Table().unlock_at;
    return DataManager::GetRestaurantLevels(gate.RestID) >= gate.NumLevel;
}

bool SpecialOfferManager::IsBuy() {
    return Common().GetInt(KEY_BUY) == 1;
}

void SpecialOfferManager::OnBuy() {
    Common().SetInt(KEY_BUY, 1);
}

// This is more than a question: a call that gets past these checks clears the saved leave time and
// can start the offer. When it returns true, autoPopupCalled makes later calls return false until
// Reset.
bool SpecialOfferManager::CanAutoPopup() {
    if (!Enabled() || autoPopupCalled || !Unlock() || IsBuy()) return false;
    return CanAutoPopupLogic();
}

bool SpecialOfferManager::CanAutoPopupLogic() {
    const TableSpecialOffer& table = Table();
    const bool started = Common().GetInt(KEY_SHOW) != 0;
    const int purchases = DataManager::GetDataCurrency()->BuyInAppCount();
    const bool purchaseHolds = table.show_inapp_count == -1  ? true
                               : table.show_inapp_count == 0 ? purchases == 0
                                                             : purchases >= table.show_inapp_count;
    // GetDayInRow is one less than the number of listed days, so a table value of 2 needs 1 here,
    // that is, two listed days. A value of 0 turns this rule off.
    const bool dayHolds = table.show_day_count_in_row != 0 && GetDayInRow() >= table.show_day_count_in_row - 1;
    if ((purchaseHolds && !started) || dayHolds) {
        ResetTimeLeaveGame();
        Common().SetInt(KEY_SHOW, 1);
        Common().SetString(KEY_TIME, DateTimeUtils::ToStringFormatExact(DateTime::Now().AddSeconds(table.count_down)));
        // The end day of the last run is cleared so that the new run's can be noted, as
        // CheckIfNeedIgnoredTime writes only over an empty value.
        Common().SetString(KEY_IGNORED_TIME, "");
        // The listed days are spent here; left in place, they would start the countdown over at
        // the next check that got this far.
        ResetDayInRow();
    } else {
        if (TimeLeft().TotalSeconds() <= 0) {
            ResetTimeLeaveGame();
            return false;
        }
        // Has to be read before it is cleared. With no leave time saved it is 0, so a running
        // offer pops up again only after a measured absence: with 7200 in the table, two hours or
        // more.
        const double away = GetTimeLeaveGame();
        ResetTimeLeaveGame();
        if (away < table.show_popup_after_quiting) return false;
    }
    autoPopupCalled = true;
    return true;
}

void SpecialOfferManager::GetTimeLeft(TimeSpan& timeLeft, DateTime& end, bool& isEmptyTimeKey) {
    DateTime stored;
    if (!DateTimeUtils::TryParseExactFormat(Common().GetString(KEY_TIME), stored)) {
        timeLeft = {};
        end = DateTime::MinValue();
        isEmptyTimeKey = true;
        return;
    }
    timeLeft = stored - DateTime::Now();
    end = stored;
    isEmptyTimeKey = false;
}

bool SpecialOfferManager::CanShowButton() {
    return Enabled() && Unlock() && !IsBuy() && Common().GetInt(KEY_SHOW) == 1 && TimeLeft().TotalSeconds() > 0;
}

void SpecialOfferManager::CheckIfNeedIgnoredTime() {
    TimeSpan left;
    DateTime end;
    bool empty = false;
    GetTimeLeft(left, end, empty);
    if (left.TotalSeconds() <= 0 && !empty && Common().GetString(KEY_IGNORED_TIME).empty()) {
        // Notes the day on which the run ended, which may be earlier than the day of this call.
        Common().SetString(KEY_IGNORED_TIME, DateTimeUtils::ToShortDateStringExact(end));
    }
}

DateTime SpecialOfferManager::GetIgnoredTime() {
    DateTime date;
    if (!DateTimeUtils::TryParseExactShortDateFormat(Common().GetString(KEY_IGNORED_TIME), date)) {
        return DateTime::MinValue();
    }
    return date;
}

void SpecialOfferManager::CheckDayInRow() {
    if (Table().show_day_count_in_row == 0 || !Unlock() || IsBuy()) return;
    const std::string today = DateTimeUtils::ToShortDateStringExact(DateTime::Now());
    // The day on which the offer ran out is never counted.
    if (DateTimeUtils::ToShortDateStringExact(GetIgnoredTime()) == today) return;
    std::vector<std::string>& days = DayList();
    if (!days.empty()) {
        DateTime last;
        DateTimeUtils::TryParseExactShortDateFormat(days.back(), last);
        // Counted from the midnight that began the last listed day. If that was the 10th, any time
        // on the 11th is under 2.0 and continues the row, while midnight on the 12th gives 2.0 and
        // breaks it.
        if ((DateTime::Now() - last.Date()).TotalDays() >= 2.0) {
            ResetDayInRow();
        } else if (days.back() == today) {
            return;
        }
    }
    DayList().push_back(today);
    SaveDayInRow();
}

int SpecialOfferManager::GetDayInRow() {
    return static_cast<int>(DayList().size()) - 1;
}

std::vector<std::string> SpecialOfferManager::LoadDayInRow() {
    const std::string text = Common().GetString(KEY_DAY_IN_ROW);
    std::vector<std::string> days;
    if (text.empty()) return days;
    try {
        const Json list = Json::Parse(text);
        if (!list.IsArray()) throw JsonError("not a list of days");
        for (const Json& day : list.Items()) days.push_back(day.AsString());
    } catch (const std::exception& error) {
        Log::Error("GetDayInRow " + std::string(error.what()));
        // Drops the entries read before the bad one, so unreadable text counts as no days rather
        // than as part of a row.
        days.clear();
    }
    return days;
}

void SpecialOfferManager::SaveDayInRow() {
    try {
        Json list = Json::MakeArray();
        for (const std::string& day : DayList()) list.Append(day);
        Common().SetString(KEY_DAY_IN_ROW, list.Write());
    } catch (const std::exception& error) {
        Log::Error("SaveDayInRow " + std::string(error.what()));
    }
}

void SpecialOfferManager::ResetDayInRow() {
    listDayInRow = std::vector<std::string>{};
    SaveDayInRow();
}

void SpecialOfferManager::SetTimeLeaveGame() {
    Common().SetString(KEY_TIME_LEAVE_GAME, DateTimeUtils::ToStringFormatExact(DateTime::Now()));
}

double SpecialOfferManager::GetTimeLeaveGame() {
    DateTime left;
    if (!DateTimeUtils::TryParseExactFormat(Common().GetString(KEY_TIME_LEAVE_GAME), left)) return 0;
    return (DateTime::Now() - left).TotalSeconds();
}

void SpecialOfferManager::ResetTimeLeaveGame() {
    if (!Common().GetString(KEY_TIME_LEAVE_GAME).empty()) Common().SetString(KEY_TIME_LEAVE_GAME, "");
}

void SpecialOfferManager::NeedPushNotifycation(bool& needPush, TimeSpan& timePush, TimeSpan& timeCountDown) {
    needPush = false;
    const int lead = Table().time_push_notify;
    TimeSpan left;
    DateTime end;
    bool empty = false;
    GetTimeLeft(left, end, empty);
    if (lead < 1 || left.TotalSeconds() <= 0) return;
    // Equals the time left less the lead: 5000 seconds left with a lead of 3600 gives a push in
    // 1400. When no push is needed, the two times stay as the caller passed them.
    const TimeSpan delay = end - DateTime::Now().AddSeconds(lead);
    if (delay.TotalSeconds() <= 0) return;
    needPush = true;
    timePush = delay;
    timeCountDown = left;
}

void SpecialOfferManager::IncreaseMissOutCount() {
    Common().SetInt(KEY_MISS_OUT, GetMissOutCount() + 1);
}

int SpecialOfferManager::GetMissOutCount() {
    return Common().GetInt(KEY_MISS_OUT);
}

void SpecialOfferManager::ResetMissOutCount() {
    Common().SetInt(KEY_MISS_OUT, 0);
}

void SpecialOfferManager::Reset() {
    autoPopupCalled = false;
}
