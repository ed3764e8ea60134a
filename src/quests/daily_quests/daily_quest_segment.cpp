/*
 * Runs the timed week of the chest bar out of the quest store: its end as text, a point count and
 * one paid flag per chest. Init acts as the clock: it writes an end when none is stored, and once
 * the time is up it resets the week and raises the event. The parsed end is cached in segmentEnd,
 * so code that stores a new end must also drop the cache, or the time left would still be counted
 * to the old one.
 */
#include "quests/daily_quests/daily_quest_segment.h"

#include <span>

#include "data/records/data_daily_quest.h"
#include "foundation/time/date_time_utils.h"
#include "quests/daily_quests/daily_quest_context.h"
#include "quests/daily_quests/table_daily_quest.h"

using DailyQuestContext::Store;
using DailyQuestContext::Table;

namespace {

constexpr const char* kEnd = "segment_time";
constexpr const char* kPoint = "segment_point";

// Segment 2 gives the key segment_2, which holds 1 once the chest is paid and 0 after a reset.
std::string PaidKey(int segment) {
    return "segment_" + std::to_string(segment);
}

std::string EndFromNow() {
    return DateTimeUtils::ToStringFormatExact(DateTime::Now().AddSeconds(Table().progressInterval));
}

// The first row is where the bar starts, and holds no chest.
std::span<const DailyQuestDifficulty> Chests() {
    const std::vector<DailyQuestDifficulty>& rows = Table().diff_config;
    // The guard is needed because subspan(1) is not allowed on an empty table. Four rows give
    // three chests, rows 1 to 3.
    return rows.size() <= 1 ? std::span<const DailyQuestDifficulty>() : std::span(rows).subspan(1);
}

}  // namespace

void DailyQuestSegment::Init() {
    if (Store().GetString(kEnd).empty()) {
        Store().SetString(kEnd, EndFromNow());
        segmentEnd.reset();
        return;
    }
    if (GetTimeSegmentLeft().Ticks() <= 0) {
        ResetSegment();
        // Raised after the reset, so that listeners find zero points and the new end.
        onResetSegmentEvent.Raise();
    }
}

void DailyQuestSegment::ResetSegment() {
    Store().SetString(kEnd, EndFromNow());
    for (const DailyQuestDifficulty& row : Chests()) Store().SetInt(PaidKey(row.segment), 0);
    Store().SetInt(kPoint, 0);
    segmentEnd.reset();
}

TimeSpan DailyQuestSegment::GetTimeSegmentLeft() {
    if (!segmentEnd) {
        DateTime end;
        DateTimeUtils::TryParseExactFormat(Store().GetString(kEnd), end);
        segmentEnd = end;
    }
    return *segmentEnd - DateTime::Now();
}

int DailyQuestSegment::GetPoint() {
    return Store().GetInt(kPoint);
}

void DailyQuestSegment::AddPoint() {
    // Paid chests stop the count only while the week has time left.
    if (GetTimeSegmentLeft().Ticks() > 0 && IsClaimAllSegment()) return;
    Store().SetInt(kPoint, GetPoint() + 1);
}

bool DailyQuestSegment::IsSegmentClaimed(int segment) {
    return Store().GetInt(PaidKey(segment)) == 1;
}

void DailyQuestSegment::SetSegmentClaimed(int segment) {
    Store().SetInt(PaidKey(segment), 1);
}

bool DailyQuestSegment::IsClaimAllSegment() {
    return AllOf(Chests(), [](const DailyQuestDifficulty& row) { return IsSegmentClaimed(row.segment); });
}

const DailyQuestDifficulty* DailyQuestSegment::GetMaxSegment() {
    const std::vector<DailyQuestDifficulty>& rows = Table().diff_config;
    // The last row in table order, without comparing segments. The pointer refers into the table
    // itself, so it must not outlive it.
    return rows.empty() ? nullptr : &rows.back();
}

void DailyQuestSegment::ReCalculateSegmentTime() {
    const std::string stored = Store().GetString(kEnd);
    if (stored.empty()) {
        // There is no end to move, but the flag is set all the same, so a week that Init starts
        // later is left alone.
        Store().SetInt("npt", 1);
        return;
    }
    if (Store().GetInt("npt") == 1) return;
    // Set before the end is checked, so an unreadable or past end is not looked at again.
    Store().SetInt("npt", 1);
    DateTime end;
    if (!DateTimeUtils::TryParseExactFormat(stored, end) || end <= DateTime::Now()) return;
    // A week of the old length keeps the time it has left, and gains or loses what the length changed by.
    const int left = (end - DateTime::Now()).WholeSeconds();
    const int oldLength = Table().progressIntervalOld;
    const DateTime moved = end.AddSeconds(-oldLength + (Table().progressInterval - oldLength + left));
    Store().SetString(kEnd, DateTimeUtils::ToStringFormatExact(moved));
    segmentEnd.reset();
}
