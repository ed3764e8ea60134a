/*
 * Holds the rules for the tour's lives: the count, the start of the running refill, the end of an
 * infinite spell and the mark of the daily grant, all in the tour's progress store. Times are kept
 * as text, and an empty string means that the time is not set. Since a start and an end are stored
 * rather than a countdown, both keep running while the game is closed. Nothing here ticks: whoever
 * shows the timer works out the lives that are due and adds them. AddHeart and SubHeart announce
 * changes through the heart event.
 */
#include "world_tour/lives/world_tour_heart_controller.h"

#include "data/config/game_config_manager.h"
#include "data/config/table_global.h"
#include "data/config/table_store.h"
#include "data/records/data_world_tour_progress.h"
#include "data/rules/game_utils.h"
#include "data/save/data_manager.h"
#include "foundation/events/event_manager.h"
#include "foundation/time/date_time_utils.h"

namespace {

// Used while the global table is absent. A maximum of 0 would make an empty count look full.
constexpr int kLivesWithoutTables = 5;

DataWorldTourProgress& Progress() {
    return *DataManager::GetDataModel().dataWorldTourProgress;
}

const TableGlobal* Global() {
    const Ref<GameConfigManager> config = GameConfigManager::Instance();
    return config && config->tableGlobal ? &*config->tableGlobal : nullptr;
}

HeartCfg Hearts() {
    const Ref<GameConfigManager> config = GameConfigManager::Instance();
    return config && config->tableStore ? config->tableStore->heartCfg : HeartCfg{};
}

// Does not report text that fails to parse, so callers test for an empty string before they call
// it.
DateTime StoredTime(const char* key) {
    DateTime time;
    DateTimeUtils::TryParseExactFormat(Progress().GetString(key), time);
    return time;
}

void StoreTime(const char* key, DateTime time) {
    Progress().SetString(key, DateTimeUtils::ToStringFormatExact(time));
}

int64_t SecondsUntil(DateTime time) {
    // Rounds down, so a time 0.4 seconds ahead gives 0 and counts as reached, and one 0.4 seconds
    // past gives -1.
    return static_cast<int64_t>(std::floor((time - DateTime::Now()).TotalSeconds()));
}

}  // namespace

int WorldTourHeartController::MaxHeart() {
    const TableGlobal* global = Global();
    return global ? global->world_tour_max_live : kLivesWithoutTables;
}

int WorldTourHeartController::GetCurrentHeart() {
    return Progress().TotalHearts();
}

bool WorldTourHeartController::CheckMaxHeart() {
    return GetCurrentHeart() >= MaxHeart();
}

void WorldTourHeartController::AddHeart(int count) {
    // With 4 lives and a maximum of 5, adding 3 gives 5. The refill start is left as it is, and
    // the lives bar clears it once it finds the count full.
    Progress().SetTotalHearts(std::min(GetCurrentHeart() + count, MaxHeart()));
    EventManager::RaiseOnHeartChangeEvent();
}

void WorldTourHeartController::SubHeart() {
    Log::Error("WorldTourHeartController SubHeart ");
    // During a spell a loss costs nothing and starts no refill.
    if (GetTotalTimeRemainInfinity() >= 1) return;
    // Keeps a start that is already running, so losing a second life does not delay the refill of
    // the first.
    SetTimeHeart();
    const int hearts = GetCurrentHeart();
    if (hearts > 0) Progress().SetTotalHearts(hearts - 1);
    EventManager::RaiseOnHeartChangeEvent();
}

// Sets the count outright and, unlike AddHeart, raises no event. Below the maximum it also makes
// sure that a refill is running.
void WorldTourHeartController::SetNumHeart(int count) {
    if (count < MaxHeart()) {
        SetTimeHeart();
        Progress().SetTotalHearts(count);
    } else {
        Progress().SetTotalHearts(MaxHeart());
    }
}

// Runs one of the two actions at most, and an empty one is skipped. It takes no life.
void WorldTourHeartController::IsHasHeartOrInfinityHeart(const Action& ifTrue, const Action& ifFalse) {
    if (CheckHasTimeInfinity() || GetCurrentHeart() >= 1) {
        if (ifTrue) ifTrue();
    } else if (ifFalse) {
        ifFalse();
    }
}

void WorldTourHeartController::SetTimeHeart() {
    if (!CheckHasTimeHeart()) StoreTime(KeyTimeHeart, DateTime::Now());
}

bool WorldTourHeartController::CheckHasTimeHeart() {
    return !GetTimeHeart().empty();
}

std::string WorldTourHeartController::GetTimeHeart() {
    return Progress().GetString(KeyTimeHeart);
}

void WorldTourHeartController::DeleteKeyCountTime() {
    if (CheckHasTimeHeart()) Progress().SetString(KeyTimeHeart, "");
}

void WorldTourHeartController::OnCountTimeHeart(Ref<Text> label, int seconds) {
    label->SetText(GameUtils::GetTimeStringMapBtn(seconds));
}

int WorldTourHeartController::RefillInterval() {
    const TableGlobal* global = Global();
    return global ? global->world_tour_live_refill_interval : 0;
}

// Asking has a side effect: an end that has passed is cleared from the store. CheckHasTimeInfinity
// goes through here and so may write as well.
int64_t WorldTourHeartController::GetTotalTimeRemainInfinity() {
    if (Progress().GetString(KeyTimeInfinity).empty()) return 0;
    const int64_t remaining = SecondsUntil(StoredTime(KeyTimeInfinity));
    if (remaining > 0) return remaining;
    DeleteKeyCountInfinity();
    return 0;
}

bool WorldTourHeartController::CheckHasTimeInfinity() {
    return GetTotalTimeRemainInfinity() > 0;
}

void WorldTourHeartController::DeleteKeyCountInfinity() {
    Progress().SetString(KeyTimeInfinity, "");
}

// An end that has passed, though not yet cleared, is no base to extend from: the new spell starts now.
void WorldTourHeartController::AddTimeSecondsInfinity(int secondsTime) {
    const int64_t limit = Hearts().limitInfinity;
    const DateTime now = DateTime::Now();
    int64_t seconds = secondsTime;
    DateTime end;
    if (Progress().GetString(KeyTimeInfinity).empty() || SecondsUntil(StoredTime(KeyTimeInfinity)) <= 0) {
        end = now.AddSeconds(static_cast<double>(std::min(seconds, limit)));
    } else {
        const DateTime stored = StoredTime(KeyTimeInfinity);
        const int64_t remaining = SecondsUntil(stored);
        // Caps the whole spell, not the single grant: with a limit of 3600 and 3000 seconds left,
        // adding 1200 is cut to 600.
        if (seconds + remaining > limit) seconds = limit - remaining;
        end = stored.AddSeconds(static_cast<double>(seconds));
    }
    StoreTime(KeyTimeInfinity, end);
}

void WorldTourHeartController::SetTimeInfinity(int seconds) {
    // Takes off what is left, so the stored end falls to about now and the second call starts
    // afresh. With 500.4 seconds left, 500 are removed, and the remaining 0.4 rounds down to 0,
    // which counts as over.
    AddTimeSecondsInfinity(-static_cast<int>(GetTotalTimeRemainInfinity()));
    AddTimeSecondsInfinity(seconds);
}

// Gives the seconds left in today's window. For a start at 12:00 and a duration of 3600, 12:20
// gives 2400; 11:00 would give 7200, more than the duration, and so 0 for not yet open; 13:10
// gives -600. Callers must treat anything below 1 as closed.
int64_t WorldTourHeartController::CheckHasTimeInfinityDaily() {
    const HeartCfg hearts = Hearts();
    const DateTime end =
        (DateTime::Today() + TimeSpan(hearts.hStart, hearts.mStart, hearts.sStart)).AddSeconds(hearts.durationInfinity);
    const int64_t remaining = SecondsUntil(end);
    return remaining > hearts.durationInfinity ? 0 : remaining;
}

bool WorldTourHeartController::CheckAddHeartInfinityDaily() {
    if (Progress().GetString(KeyAddInfinityHeartDaily).empty()) return false;
    // The mark blocks another grant for 24 hours from the moment it was stored, not until
    // midnight.
    return (DateTime::Now() - StoredTime(KeyAddInfinityHeartDaily)).TotalSeconds() <= 24 * 3600;
}

int64_t WorldTourHeartController::GetTimeRemainInfinityDaily() {
    const int64_t seconds = CheckHasTimeInfinityDaily();
    // Grants only the rest of the window, so a late arrival gets a shorter spell. The mark stored
    // with it keeps later calls from extending the spell again, while the return value still tells
    // how long the window stays open.
    if (seconds >= 1 && !CheckAddHeartInfinityDaily()) {
        AddTimeSecondsInfinity(static_cast<int>(seconds));
        StoreTime(KeyAddInfinityHeartDaily, DateTime::Now());
    }
    return seconds;
}
