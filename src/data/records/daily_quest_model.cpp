/*
 * Tells whether a quest's end has passed, and gives unexpired records with `ck_time` 0 a new end
 * once.
 */
#include "data/records/daily_quest_model.h"

#include "data/records/data_daily_quest.h"
#include "data/save/data_manager.h"
#include "foundation/time/date_time_utils.h"

bool DailyQuestModel::IsExpried() {
    DateTime end;
    if (!DateTimeUtils::TryParseExactFormat(time, end)) return false;
    if (end <= DateTime::Now()) return true;
    // Comes after the expiry test, so an old quest already over is not prolonged.
    if (ck_time == 0) {
        time = DateTimeUtils::ToStringFormatExact(DateTimeUtils::GetTomorrowTimeStamp());
        ck_time = 1;
        DataManager::GetDataModel().dataDailyQuest->SaveModelState(*this);
    }
    return false;
}
