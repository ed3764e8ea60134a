#pragma once

#include "engine/core/fresh_start.h"
#include "engine/engine.h"
#include "foundation/singletons/singleton_persistent.h"
#include "quests/daily_quests/table_daily_quest.h"

enum class BOOST_TYPE;
class DailyQuestItem;
struct DailyQuestModel;
struct UpgradeData;

// Hands out the day's quests, one for each slot, and counts their progress.
class DailyQuestManager : public SingletonPersistent<DailyQuestManager> {
    COMPONENT(DailyQuestManager, SingletonPersistent<DailyQuestManager>);

    // --- The list (daily_quest_manager.cpp) ---

    static bool IsUnLock();
    void DoInit();
    // Starts over after the save was replaced.
    void ResetInit();
    // After a logout: no quests, no chest points, no ad refreshes.
    void DoReset();

    // Builds or mends the list first.
    static const std::vector<int>& GetCurrentDailyQuests();
    // Puts a new quest in the place of `prevId` and answers its row, or null when the slot has nothing to offer.
    static const DailyQuestData* GetRefreshDailyQuestData(DailyQuestType slot, int prevId, int prevLevel,
                                                          const std::vector<int>* excludeIds, bool byCompletion,
                                                          bool byAdOrGems);
    // The first quest that is done and not claimed, or null.
    static const DailyQuestData* GetUnClaimTask();
    static bool HasUnClaimTaskHasGems();
    static DateTime GetTimeEndOfDay();
    // The row of a quest id, or null.
    static const DailyQuestData* FindData(int questId);

    static void FireOnUpdateScoreEvent(int questId) { onUpdateScoreEvent.Raise(questId); }
    static void FireOnTaskExpriedEvent() { onTaskExpried.Raise(); }
    static void FireOnUpdateRedDot() { onUpdateRedDot.Raise(); }

    // --- Going to a quest's task (daily_quest_manager_actions.cpp) ---

    static void OnTaskAction(DailyQuestAction action, const DailyQuestModel& record, Ref<DailyQuestItem> card);
    static void OpenNextLevel();
    // The map's alert for a quest that is done, outside the map's chain.
    static void CheckAutoPopupAlert();

    // --- Progress (daily_quest_manager_tracking.cpp). Most entries feed fixed quest ids. ---

    static void OnGameWinEvent();
    static void OnGameLoseEvent();
    static void TrackAddTopping(int count);
    static void TrackAddToppingInRest(int restId, int count);
    static void TrackServeCustomer(int count);
    static void TrackServeCustomersInRest(int restId, int count);
    static void TrackServeDishes(int count);
    static void TrackServeDrink(int count);
    static void TrackEarnCoins(int coins);
    static void TrackEarnCoinInRest(int restId, int coins);
    static void TrackEarnStars();
    static void TrackEarnStarsInRest(int restId);
    static void TrackReachXStarLevel(int restId, int level, int tier);
    static void TrackReachXStarLevelNew(int restId, int level, int tier);
    static void TrackCollectKeys();
    static void TrackUpgrade(int restId, int itemId, int level);
    static void TrackUpgradeFull(int restId);
    static void TrackUpgradeAnyItemInRest(int restId, const std::vector<int>& questIds);
    static void TrackUpgradeAnyItemAnyRest();
    static void TrackGetKeyForXLevel(int restId, int level);
    static void TrackMakeCombo5(int count);
    static void TrackUseBooster();
    static void TrackUseBoosterType(BOOST_TYPE type);
    static void TrackPurchaseBoosterPack();
    static void TrackSpendGem(int gems);
    static void TrackWatchAd();
    static void TrackByAction(DailyQuestAction action);
    static void TrackCompleteHappines();
    static void TrackCompleteAllHappinesTasks();
    static void TrackConnectFacebook();
    static void TrackJoinATeam();
    static void TrackInviteFriend();
    static void TrackRequestHeart();
    static void TrackRequestCoin();
    static void TrackSendHeart();
    static void TrackSendCoin();
    static void TrackCollectLollipop(int count);
    static void TrackWinLevelWithCondition(int count, DailyQuestAction action);
    static void TrackWinLevelWithOutViolatingCondition(int cusLeft, int trashed, int burnt);
    static void TrackResetWinARowTask();

    using OnUpdateScore = Callback<int>;
    using OnTaskExpried = Action;
    using OnUpdateRedDot = Action;
    // A quest's progress changed; a quest was replaced at its end; a claim changed what waits to be claimed.
    static inline Event<int> onUpdateScoreEvent;
    static inline Event<> onTaskExpried;
    static inline Event<> onUpdateRedDot;

    // The active quests in slot order, and the rows that could be handed out now.
    static inline std::vector<int> listQuestIdsActive;
    static inline std::vector<DailyQuestData> listAvailableQuest;
    // The item that the upgrade quest's button found last.
    static inline std::shared_ptr<const UpgradeData> currentUpgradeDataTask;
    static inline const engine::FreshStart::Keep atLaunch{onUpdateScoreEvent, onTaskExpried,
                                                          onUpdateRedDot,     listQuestIdsActive,
                                                          listAvailableQuest, currentUpgradeDataTask};

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static void CreateNewListDailyQuest();
    static void SaveData();
    static void CheckAvailableTasks();
    static bool IsTaskAvailable(const DailyQuestData& row);
    static const DailyQuestData* GetNewDailyQuestData(DailyQuestType slot, int level);
    static void SetupDataForTasks(const DailyQuestData& row);
    static void CheckExpriedTasks();

    static void CheckAddScoreDailyQuest(int amount, const std::vector<int>& questIds);
    static void TrackScoreForSpecialTask(const std::vector<int>& questIds, int restId, int taskParam, int actionParam,
                                         bool testActionParam, bool testTaskParam, int amount);

    void StartCheckLoop();

    bool isInited = false;
    RoutineHandle checkLoop;
};
