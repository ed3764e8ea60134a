// What the rest of the game reports. A quest counts what its id is fed, whatever its action says; the action only
// chooses when it is offered, its target and its button.

#include "data/currency/boost_type.h"
#include "data/records/data_daily_quest.h"
#include "data/rules/game_utils.h"
#include "level/play/gameplay_manager.h"
#include "quests/daily_quests/daily_quest_context.h"
#include "quests/daily_quests/daily_quest_manager.h"
#include "quests/daily_quests/table_daily_quest.h"

using DailyQuestContext::Store;
using Gameplay::GameplayManager;

namespace {

// The tracking methods below name fixed ids, of which few may be in play; this test keeps reports
// from touching records of quests that are not active.
bool IsActive(int questId) {
    return Contains(DailyQuestManager::listQuestIdsActive, questId);
}

// Keeps the old score in prev_score and does not cap the new one: 4 plus 3 gives prev_score 4 and
// score 7, even for a target of 5. The save comes before the event, so that a listener reading the
// store finds the new score.
void AddScore(DailyQuestModel& record, int amount) {
    record.prev_score = record.score;
    record.score += amount;
    Store().SaveModelState(record);
    DailyQuestManager::FireOnUpdateScoreEvent(record.id);
}

// Adds one to every active quest of that action that is still running and not yet done.
void AddToAction(DailyQuestAction action) {
    if (!DailyQuestManager::IsUnLock()) return;
    // A copy is walked because AddScore raises an event inside the loop, and a listener that
    // changes the active list would otherwise invalidate the iteration.
    for (const int id : std::vector<int>(DailyQuestManager::listQuestIdsActive)) {
        const DailyQuestData* row = DailyQuestManager::FindData(id);
        if (!row || row->action != action) continue;
        DailyQuestModel record = Store().GetModelData(id);
        // A quest that has reached its target is left alone, so no further save or event follows
        // for it.
        if (record.IsExpried() || record.score >= row->score) continue;
        AddScore(record, 1);
    }
}

}  // namespace

// Adds the same amount to each listed quest that is active and still running. The table row is not
// consulted, so neither the action nor the target matters and the score can go past the target.
void DailyQuestManager::CheckAddScoreDailyQuest(int amount, const std::vector<int>& questIds) {
    if (!IsUnLock()) return;
    for (const int id : questIds) {
        if (!IsActive(id)) continue;
        DailyQuestModel record = Store().GetModelData(id);
        if (record.IsExpried()) continue;
        AddScore(record, amount);
    }
}

// Like CheckAddScoreDailyQuest, but the record must also belong to the reported restaurant.
// taskParam is checked against the saved record and actionParam against the table row, each only
// when its flag is set.
void DailyQuestManager::TrackScoreForSpecialTask(const std::vector<int>& questIds, int restId, int taskParam,
                                                 int actionParam, bool testActionParam, bool testTaskParam,
                                                 int amount) {
    if (!IsUnLock()) return;
    for (const int id : questIds) {
        if (!IsActive(id)) continue;
        DailyQuestModel record = Store().GetModelData(id);
        if (record.IsExpried() || record.res_id != restId) continue;
        if (testTaskParam && record.task_param != taskParam) continue;
        const DailyQuestData* row = FindData(id);
        // A quest without a table row is skipped even when actionParam is not tested.
        if (!row || (testActionParam && row->action_params != actionParam)) continue;
        AddScore(record, amount);
    }
}

void DailyQuestManager::TrackByAction(DailyQuestAction action) {
    AddToAction(action);
}

// Sets an unfinished streak back to zero. With a target of 3, a score of 2 becomes 0, while a
// score of 3 is kept so that a loss does not take away a finished quest.
void DailyQuestManager::TrackResetWinARowTask() {
    if (!IsUnLock()) return;
    for (const int id : listQuestIdsActive) {
        const DailyQuestData* row = FindData(id);
        if (!row || row->action != DailyQuestAction::WIN_LEVEL_IN_A_ROW) continue;
        DailyQuestModel record = Store().GetModelData(id);
        if (record.IsExpried() || record.score >= row->score) continue;
        record.score = 0;
        Store().SaveModelState(record);
        FireOnUpdateScoreEvent(id);
    }
}

// Feeds the quests that count wins by id, then those that depend on how the level was played. The
// latter read GameplayManager's counters, so this has to run while they still hold the finished
// level's numbers.
void DailyQuestManager::OnGameWinEvent() {
    CheckAddScoreDailyQuest(1, {52, 67, 82});
    CheckAddScoreDailyQuest(1, {58, 73, 88});
    TrackWinLevelWithCondition(GameplayManager::CusLeavedCount2, DailyQuestAction::WIN_LEVEL_WITHOUT_CUSTOMER_LEAVING);
    TrackWinLevelWithCondition(GameplayManager::TrashedCount, DailyQuestAction::WIN_LEVEL_WITHOUT_TRASHING_FOOD);
    TrackWinLevelWithCondition(GameplayManager::BurntCount, DailyQuestAction::WIN_LEVEL_WITHOUT_BURNING_FOOD);
    TrackWinLevelWithOutViolatingCondition(GameplayManager::CusLeavedCount2, GameplayManager::TrashedCount,
                                           GameplayManager::BurntCount);
}

void DailyQuestManager::OnGameLoseEvent() {
    TrackResetWinARowTask();
}

// Zero mistakes count as a win under the condition; a single one gives no progress, but does not
// lower the score either.
void DailyQuestManager::TrackWinLevelWithCondition(int count, DailyQuestAction action) {
    if (count < 1) AddToAction(action);
}

// One customer lost, one dish trashed or one burnt is enough to withhold the point, whatever the
// other two counts are.
void DailyQuestManager::TrackWinLevelWithOutViolatingCondition(int cusLeft, int trashed, int burnt) {
    if (cusLeft <= 0 && trashed <= 0 && burnt <= 0) {
        AddToAction(DailyQuestAction::WIN_LEVEL_WITHOUT_VIOLATING_CONSTRAINT);
    }
}

void DailyQuestManager::TrackUseBooster() {
    CheckAddScoreDailyQuest(1, {1, 14, 26, 56, 71, 86});
}

// Feeds the quests for this booster and then the general ones. A caller that reports a use here
// must not call TrackUseBooster as well, or the general quests count it twice.
void DailyQuestManager::TrackUseBoosterType(BOOST_TYPE type) {
    switch (type) {
        case BOOST_TYPE::FLASH_FRY:
            CheckAddScoreDailyQuest(1, {31});
            break;
        case BOOST_TYPE::LOLLIPOP:
            CheckAddScoreDailyQuest(1, {20, 55, 70, 85});
            break;
        case BOOST_TYPE::HAPPY_HOUR:
            CheckAddScoreDailyQuest(1, {19});
            break;
        case BOOST_TYPE::GROCERIES:
            CheckAddScoreDailyQuest(1, {30});
            break;
        // Boosters without a quest of their own still reach TrackUseBooster below.
        default:
            break;
    }
    TrackUseBooster();
}

void DailyQuestManager::TrackPurchaseBoosterPack() {
    CheckAddScoreDailyQuest(1, {35});
}

void DailyQuestManager::TrackAddTopping(int count) {
    CheckAddScoreDailyQuest(count, {2, 15, 27});
}

void DailyQuestManager::TrackServeCustomer(int count) {
    CheckAddScoreDailyQuest(count, {4, 17, 28});
}

// Adds one per call, with no count to pass, so several stars need several calls.
void DailyQuestManager::TrackEarnStars() {
    CheckAddScoreDailyQuest(1, {5, 18, 29});
}

// The score is the sum of coins, not the number of earnings: 120 and then 80 coins add 200.
void DailyQuestManager::TrackEarnCoins(int coins) {
    CheckAddScoreDailyQuest(coins, {8, 21});
}

void DailyQuestManager::TrackMakeCombo5(int count) {
    CheckAddScoreDailyQuest(count, {53, 68, 83});
}

void DailyQuestManager::TrackCollectKeys() {
    CheckAddScoreDailyQuest(1, {54, 69, 84});
}

void DailyQuestManager::TrackServeDishes(int count) {
    CheckAddScoreDailyQuest(count, {51, 66, 81});
}

void DailyQuestManager::TrackServeDrink(int count) {
    CheckAddScoreDailyQuest(count, {50, 65, 80});
}

void DailyQuestManager::TrackWatchAd() {
    CheckAddScoreDailyQuest(1, {7, 23, 62, 77, 92});
}

// Counts gems rather than purchases, so spending 30 at once moves the score by 30.
void DailyQuestManager::TrackSpendGem(int gems) {
    CheckAddScoreDailyQuest(gems, {10, 22, 33});
}

void DailyQuestManager::TrackCompleteHappines() {
    CheckAddScoreDailyQuest(1, {6});
}

void DailyQuestManager::TrackConnectFacebook() {
    CheckAddScoreDailyQuest(1, {11});
}

void DailyQuestManager::TrackJoinATeam() {
    CheckAddScoreDailyQuest(1, {13});
}

void DailyQuestManager::TrackInviteFriend() {
    CheckAddScoreDailyQuest(1, {12});
}

void DailyQuestManager::TrackRequestHeart() {
    CheckAddScoreDailyQuest(1, {59});
}

void DailyQuestManager::TrackRequestCoin() {
    CheckAddScoreDailyQuest(1, {60});
}

void DailyQuestManager::TrackSendHeart() {
    CheckAddScoreDailyQuest(1, {63});
}

void DailyQuestManager::TrackSendCoin() {
    CheckAddScoreDailyQuest(1, {64});
}

void DailyQuestManager::TrackCollectLollipop(int count) {
    CheckAddScoreDailyQuest(count, {61});
}

// Feeds other ids than TrackEarnCoins and does not call it, so the general coin quests need their
// own report. Both parameter tests are off, which makes the two zeros mere fillers.
void DailyQuestManager::TrackEarnCoinInRest(int restId, int coins) {
    TrackScoreForSpecialTask({40, 44}, restId, 0, 0, false, false, coins);
}

void DailyQuestManager::TrackAddToppingInRest(int restId, int count) {
    TrackScoreForSpecialTask({37, 41, 45}, restId, 0, 0, false, false, count);
}

void DailyQuestManager::TrackEarnStarsInRest(int restId) {
    TrackScoreForSpecialTask({39, 43, 47}, restId, 0, 0, false, false, 1);
}

void DailyQuestManager::TrackServeCustomersInRest(int restId, int count) {
    TrackScoreForSpecialTask({38, 42, 46}, restId, 0, 0, false, false, count);
}

// The level must equal the record's task_param and the tier the row's action_params. The match is
// exact: a report of tier 3 does not feed a quest for tier 2.
void DailyQuestManager::TrackReachXStarLevel(int restId, int level, int tier) {
    TrackScoreForSpecialTask({9, 24, 34}, restId, level, tier, true, true, 1);
}

void DailyQuestManager::TrackReachXStarLevelNew(int restId, int level, int tier) {
    TrackScoreForSpecialTask({49}, restId, level, tier, true, true, 1);
}

// The tier is not tested here, just the restaurant and the level, because the quest is about the
// key.
void DailyQuestManager::TrackGetKeyForXLevel(int restId, int level) {
    TrackScoreForSpecialTask({25, 36}, restId, level, 0, false, true, 1);
}

// The item is matched with task_param and its level with action_params. One upgrade is then passed
// on to the three broader upgrade quests, so callers need to report it only here, after the
// upgrade has been applied, since TrackUpgradeFull looks at the current state.
void DailyQuestManager::TrackUpgrade(int restId, int itemId, int level) {
    TrackScoreForSpecialTask({3, 16}, restId, itemId, level, true, true, 1);
    TrackUpgradeFull(restId);
    TrackUpgradeAnyItemInRest(restId, {57});
    TrackUpgradeAnyItemAnyRest();
}

void DailyQuestManager::TrackUpgradeFull(int restId) {
    constexpr int kQuest = 32;
    if (!IsUnLock() || !IsActive(kQuest) || !GameUtils::IsFullUpgrade(restId)) return;
    DailyQuestModel record = Store().GetModelData(kQuest);
    // The target is fixed at 1, so a repeated report for the same full restaurant changes nothing.
    if (record.res_id != restId || record.IsExpried() || record.score >= 1) return;
    AddScore(record, 1);
}

void DailyQuestManager::TrackUpgradeAnyItemInRest(int restId, const std::vector<int>& questIds) {
    if (!IsUnLock()) return;
    for (const int id : questIds) {
        const DailyQuestData* row = FindData(id);
        // The id alone is not enough here: its row must also carry this action.
        if (!IsActive(id) || !row || row->action != DailyQuestAction::UPGRADE_ANY_ITEM_IN_REST) continue;
        DailyQuestModel record = Store().GetModelData(id);
        // Stops at the row's target, unlike the id-based counting in CheckAddScoreDailyQuest.
        if (record.IsExpried() || record.res_id != restId || record.score >= row->score) continue;
        AddScore(record, 1);
    }
}

// Needs no restaurant or id list, since the quest is found by its action among the active ones.
void DailyQuestManager::TrackUpgradeAnyItemAnyRest() {
    AddToAction(DailyQuestAction::UPGRADE_ANY_ITEM_ANY_REST);
}

// Goes by action, while TrackCompleteHappines feeds quest 6 by its id; neither calls the other.
void DailyQuestManager::TrackCompleteAllHappinesTasks() {
    AddToAction(DailyQuestAction::COMPLETE_ALL_HAPPINESS_TASK);
}
