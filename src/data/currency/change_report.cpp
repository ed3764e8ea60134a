/*
 * Gathers the entries of one currency event through chained calls and passes them to
 * GameAnalyticManager. The other adders write through Add, which returns the same report, and Send
 * comes last because it tracks only what has been added by then.
 */
#include "data/currency/change_report.h"

#include "foundation/values/played_level.h"
#include "ui/analytics/game_analytic_manager.h"

ChangeReport::ChangeReport(AnalyticDatas analyticDatas) : entries(std::move(analyticDatas)) {
    Add("last_lvl", GameAnalyticManager::GetTrackLastLvlFormat());
    Add("current_lvl", GameAnalyticManager::GetCurrentLvlFormat());
}

// Assigns the entry, so a name added twice keeps the later value.
ChangeReport& ChangeReport::Add(std::string_view name, Json value) {
    entries[name] = std::move(value);
    return *this;
}

ChangeReport& ChangeReport::Values(int change, int after, int before) {
    return Add("value_change", change).Add("value_after", after).Add("value_before", before);
}

ChangeReport& ChangeReport::Step() {
    return Add("step", GameAnalyticManager::GetListPopupParams());
}

ChangeReport& ChangeReport::Level() {
    return Add("level", GameAnalyticManager::GetLevelParamFormat());
}

// Fills the same "level" entry as Level, but from PlayedLevel, so calling both leaves only the
// later one.
ChangeReport& ChangeReport::BuiltLevel() {
    return Add("level",
               GameAnalyticManager::GetLevelFormat(PlayedLevel::restaurant, PlayedLevel::tier, PlayedLevel::level));
}

ChangeReport& ChangeReport::Database() {
    Add("db_version", GameAnalyticManager::GetCurrentGamePlayDBVersion());
    return Add("level_db", GameAnalyticManager::GetLevelDB());
}

void ChangeReport::Send(std::string_view eventName) const {
    GameAnalyticManager::TrackEvent(eventName, static_cast<Json&>(entries));
}
