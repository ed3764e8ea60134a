// The achievements that count runs: wins in a row, wins in one day, and days in a row with every happiness task done.

#include "data/records/data_achievement.h"
#include "quests/achievements/achievement_manager.h"
#include "quests/achievements/achievement_support.h"
#include "quests/achievements/table_achievement.h"

namespace {

constexpr int kWinStreak = 10;
constexpr int kWinsInADay = 11;
constexpr int kHappyDays = 17;
// A streak of happy days survives one day without.
constexpr double kHappyDaysGap = 2.0;

using Support = AchievementSupport;

DataAchievement& Store() {
    return Support::Store();
}

DateTime StoredTime(const char* key) {
    return Support::ParseTime(Store().GetString(key));
}

bool HasTime(const char* key) {
    return !Store().GetString(key).empty();
}

void StoreNow(const char* key) {
    Store().SetString(key, Support::TimeText(DateTime::Now()));
}

// The target of the step just claimed.
int ClaimedTarget(const AchievementModel& row, const ModelAchievementData& record) {
    const int index = record.Step - 1;
    return index >= 0 && index < Count(row.goal) ? row.goal[index] : 0;
}

// The step in progress has a target, and it has not been reached.
bool IsShortOfStep(const AchievementModel& row, const ModelAchievementData& record) {
    return record.Step < Count(row.goal) && record.Score < row.goal[record.Step];
}

// A run that is claimed starts again from what is left over.
void LowerByClaimedTarget(int id) {
    const auto row = Support::FindRow(id);
    if (!row) return;
    const ModelAchievementData record = Store().GetAchievementData(id);
    const int target = ClaimedTarget(*row, record);
    Store().SetScore(id, record.Score > target ? record.Score - target : 0);
}

}  // namespace

// --- Wins in a row ---

void AchievementManager::CountWinLevelArrow() {
    Store().AddScore(kWinStreak, 1);
}

void AchievementManager::ClickClaimWinlevelArrow() {
    LowerByClaimedTarget(kWinStreak);
}

// A broken streak keeps what it needs for the steps that it reached and that are not claimed yet.
void AchievementManager::ResetLevelWinArrow() {
    const auto row = Support::FindRow(kWinStreak);
    if (!row) return;
    const ModelAchievementData record = Store().GetAchievementData(kWinStreak);
    const std::vector<int>& goal = row->goal;
    const int claimedSteps = std::clamp(record.Step, 0, Count(goal));
    int claimed = 0;
    for (int k = 0; k < claimedSteps; ++k) claimed += goal[k];
    const int total = record.Score + claimed;

    int reached = 0, top = 0, running = 0;
    for (const int target : goal) {
        running += target;
        if (running > total) continue;
        ++reached;
        top = std::max(top, running);
    }
    Store().SetScore(kWinStreak, reached > record.Step ? top - claimed : 0);
}

// --- Wins in one day ---

void AchievementManager::CountStarEarnSingleDay() {
    Store().AddScore(kWinsInADay, 1);
}

void AchievementManager::CountStarToday() {
    const DateTime now = DateTime::Now();
    const char* const lastWin = Support::time_count_star_current_day;
    const char* const todaysWins = Support::count_star_earn_single_day;
    // A count that began more than a day ago is a reached step waiting for its claim.
    const bool counting =
        !HasTime(Support::time_count_star) || now - StoredTime(Support::time_count_star) <= TimeSpan::FromDays(1);
    if (!HasTime(lastWin)) {
        StoreNow(lastWin);
        Store().SetInt(todaysWins, 1);
        CountStarEarnSingleDay();
    } else if (!Support::IsSameDay(StoredTime(lastWin), now)) {
        // The first win of a new day only starts the day's count.
        Store().SetInt(todaysWins, 1);
        StoreNow(lastWin);
    } else {
        Store().SetInt(todaysWins, Store().GetInt(todaysWins) + 1);
        if (counting) CountStarEarnSingleDay();
    }
}

void AchievementManager::CheckSetTimeEarnStarSingleDay(bool isClaim) {
    const char* const began = Support::time_count_star;
    if (!HasTime(began)) return StoreNow(began);
    if (Support::IsSameDay(StoredTime(began), DateTime::Now())) return;
    const auto row = Support::FindRow(kWinsInADay);
    if (!row) return;
    ModelAchievementData record = Store().GetAchievementData(kWinsInADay);
    if (record.Step >= Count(row->goal)) return;

    const int todaysWins = Store().GetInt(Support::count_star_earn_single_day);
    if (record.Score < row->goal[record.Step]) {
        // Yesterday's count fell short: start today's.
        StoreNow(began);
        record.Score = isClaim && todaysWins >= 1 ? todaysWins : 0;
        Store().SetScore(kWinsInADay, record.Score);
    } else if (isClaim) {
        record.Score -= ClaimedTarget(*row, record);
        if (IsShortOfStep(*row, record)) record.Score = todaysWins >= 1 ? todaysWins : 0;
        Store().SetScore(kWinsInADay, record.Score);
    }
}

void AchievementManager::ResetScoreCurrentDay() {
    const char* const lastWin = Support::time_count_star_current_day;
    if (HasTime(lastWin) && !Support::IsSameDay(StoredTime(lastWin), DateTime::Now())) {
        Store().SetInt(Support::count_star_earn_single_day, 0);
    }
}

// --- Happy days in a row ---

void AchievementManager::CheckSetTimeHappiness() {
    if (!HasTime(Support::time_happiness)) return;
    if ((DateTime::Now() - StoredTime(Support::time_happiness)).TotalDays() <= kHappyDaysGap) return;
    const auto row = Support::FindRow(kHappyDays);
    if (row && IsShortOfStep(*row, Store().GetAchievementData(kHappyDays))) ResetScoreHappiness();
}

void AchievementManager::ResetScoreHappiness() {
    Store().SetScore(kHappyDays, 0);
    Store().SetString(Support::time_happiness, "");
}

void AchievementManager::ClickClaimHappiness() {
    LowerByClaimedTarget(kHappyDays);
}

void AchievementManager::CheckResetDateTimeAchievement(int id, bool isClaim) {
    switch (id) {
        case -1:
            CheckSetTimeEarnStarSingleDay(false);
            CheckSetTimeHappiness();
            break;
        case kWinsInADay:
            CheckSetTimeEarnStarSingleDay(isClaim);
            break;
        case kHappyDays:
            CheckSetTimeHappiness();
            break;
        default:
            break;
    }
}
