/*
 * Keeps the lollipop booster's level and the start of its waiting time in the common save data,
 * and derives the rest from the table row of the current level. That row gives the wait until the
 * next claim and the capacity that the stock is compared with. MigrateNewLogic converts a stored
 * level to the newer upgrade costs once.
 */
#include "events/lollipop/api_lollipop_support.h"

#include "data/currency/data_currency.h"
#include "data/rules/game_utils.h"
#include "data/save/data_common.h"
#include "data/save/data_manager.h"
#include "data/save/data_model.h"
#include "engine/render/text.h"
#include "foundation/time/date_time_utils.h"
#include "ui/i18n/i18n_extension.h"
#include "ui/notifications/device_notification.h"

namespace {

DataCommon& Common() {
    return *DataManager::GetDataModel().common;
}

}  // namespace

bool APILollipopSupport::IsUnlocked() {
    return GameUtils::IsBoostUnlocked(BOOST_TYPE::LOLLIPOP);
}

int APILollipopSupport::GetLevelLollipop() {
    return Common().GetInt(KEY_LEVEL_LOLLIPOP, 1);
}

void APILollipopSupport::SetLevelLollipop(int level) {
    Common().SetInt(KEY_LEVEL_LOLLIPOP, level);
}

void APILollipopSupport::AddLevelLollipop() {
    SetLevelLollipop(GetLevelLollipop() + 1);
}

bool APILollipopSupport::HasTimeLollipop() {
    return !GetTimeLollipop().empty();
}

std::string APILollipopSupport::GetTimeLollipop() {
    return Common().GetString(KEY_COUNT_TIME_LOLLIPOP);
}

void APILollipopSupport::SetTimeLollipop() {
    Common().SetString(KEY_COUNT_TIME_LOLLIPOP, DateTimeUtils::ToStringFormatExact(DateTime::Now()));
}

void APILollipopSupport::DeleteKeyCountTime() {
    Common().Delete(KEY_COUNT_TIME_LOLLIPOP);
}

void APILollipopSupport::OnCountTimeLollipop(Text& label, int seconds) {
    label.SetText(GameUtils::GetTimeStringMapBtn(seconds));
}

// Gives -1 when no start is stored or the level has no row, and goes to 0 and below once the wait
// is over. With time_wait 3600 and a start at 10:00, it returns 2400 at 10:20.
int APILollipopSupport::GetTimeRemainingNextClaim() {
    if (!HasTimeLollipop()) return -1;
    const LollipopConfigure* row = GetCurrentLevelLollipopConfigure();
    if (!row) return -1;
    DateTime start;
    DateTimeUtils::TryParseExactFormat(GetTimeLollipop(), start);
    return static_cast<int>((start.AddSeconds(row->time_wait) - DateTime::Now()).TotalSeconds());
}

const LollipopConfigure* APILollipopSupport::GetCurrentLevelLollipopConfigure() {
    // Levels count from 1 and rows from 0. A level above the maximum uses the top permitted row,
    // and level 0 gives index -1 and so null.
    const int index = std::min(GetLevelLollipop(), MaxLevelLollipop) - 1;
    return IsIndexIn(ArrayLollipop, index) ? &ArrayLollipop[index] : nullptr;
}

int APILollipopSupport::Stock() {
    return DataManager::GetDataCurrency()->LollipopBooster();
}

bool APILollipopSupport::IsCurrentFullCapacity() {
    const LollipopConfigure* row = GetCurrentLevelLollipopConfigure();
    return row && Stock() >= row->capacity;
}

void APILollipopSupport::CheckPushNotification() {
    if (!IsUnlocked() || IsCurrentFullCapacity()) return;
    const int seconds = GetTimeRemainingNextClaim();
    // Covers both a wait that is over and the -1 for no wait at all.
    if (seconds <= 0) return;
    DeviceNotification::SendNotification(seconds, I18nExtension::GetTextI18n("push_noti_lollipop_full"), "",
                                         LocalNotificationEnum::Lollipop);
}

void APILollipopSupport::MigrateNewLogic() {
    int level = GetLevelLollipop();
    // The flag lets the conversion run once; a second run would treat the converted level as an
    // old one.
    if (Common().GetInt(KEY_LEVEL_LOLLIPOP_CHECK) == 1) return;
    Common().SetInt(KEY_LEVEL_LOLLIPOP_CHECK, 1);
    int spent = 0;
    // Adds up the old prices of the levels already passed: at level 3 with prices 100 and 200,
    // spent is 300.
    for (const LollipopConfigure& row : ArrayLollipop) {
        if (row.level < level) spent += row.price_upgrade;
    }
    int runningSum = 0;
    // Finds how far that sum reaches at the new costs. With 300 spent and costs of 100 each, the
    // running sums 100, 200 and 300 are all covered, so rows numbered from 1 give level 4. A sum
    // of 0 matches nothing, even against a free row, and the old level stays.
    for (size_t i = 0; i < ArrayLollipop.size(); ++i) {
        runningSum += ArrayLollipop[i].upgrade_capacity_cost;
        // Paying exactly a level's price has bought the level after it.
        if (spent > runningSum || (spent > 0 && spent == runningSum)) {
            // On the last row there is no next one, so the index stays on it.
            level = ArrayLollipop[std::min(i + 1, ArrayLollipop.size() - 1)].level;
        }
    }
    level = std::min(level, MaxLevelLollipop);
    SetLevelLollipop(level);
    Log::Error(Format("totalSpent {0} newLevel {1}", spent, level));
}
