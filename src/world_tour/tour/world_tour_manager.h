#pragma once

#include "engine/core/fresh_start.h"
#include "engine/engine.h"
#include "foundation/values/played_level.h"
#include "foundation/values/played_tour.h"
#include "kitchen/level_data/gameplay_data_row.h"
#include "world_tour/tour/world_tour_data.h"

struct APIResultBase;

// The time-limited tour over the player's restaurants: whether it is open, its event and reward steps, the level
// file, which tour level comes next, what a won tour level earns, the claims and the adverts for tour lives.
class WorldTourManager {
public:
    static constexpr const char* worldtour_lvl = "worldtour_lvl";

    // --- Event state ---
    static bool IsUnLock();
    static bool HasAllData();
    static const WorldTourEventData* event_data();
    // -1 without an end time; a time that does not parse counts as long past.
    static int64_t GetTimeRemain();
    static bool IsFinished();
    static void ShowFinishedPopup();
    static void ShowPopupPlayToUnLock(const Action& chooseOkCallBack);
    static bool IsUseNewLiveSystem();
    static bool CanShowHelp();
    static bool IsShowTut(int eventId = 0);
    static void SetShowTut(int eventId = 0);
    static bool IsShowTutIntro();
    static void SetShowTutIntro();

    // --- Fetching ---
    // Keeps the callback; the event is not asked for yet, so the tour stays hidden.
    static void FetchEvent(const Callback<const WorldTourData*>& onLoaded = {});
    static void FetchNewEvent();
    // The handling of a get-all reply: sorts the restaurants, fetches the player's tour data, the level file and the
    // reward steps, and then answers the callback that FetchEvent kept.
    static void OnFetchEventResult(const std::shared_ptr<APIResultBase>& result);
    static void FetchRewardConfig(const Callback<const std::vector<WorldTourRewardData>*>& onLoaded = {});
    // Binds the reward steps to the tour's restaurants and sets their required stars.
    static void ApplyRewardConfig(std::vector<WorldTourRewardData> list);

    // --- Level file ---
    static void LoadWorldTourData();
    // Reads the level file's text: the cached file when it is current, else a download.
    static void LoadFileData(const Callback<const std::string*>& onLoaded);
    static void DownloadFile(const Callback<const std::string*>& onLoaded);
    static std::string GetFilePath(const std::string& url);
    // Null without a file or a matching row.
    static const Gameplay::GameplayDataRow* GetCustomGamePlayDataRow(int restId, int lvl, int tier);
    // The restaurant's own row for that level and tier with the file's values laid over it; none when the
    // restaurant has no such row.
    static std::optional<Gameplay::GameplayDataRow> MakeTourRow(int restId, int lvl, int tier);

    // --- Choosing levels ---
    // The tour level with the lowest stage (the lower number first) and that stage; tier -1 once all are won.
    static void FindRecommendLevel2(int restId, int& lvl, int& tier);
    static void FindRecommendLevel(int restId, int& lvl, int& tier);
    static bool GetNewestRestCanPlay(int& restId, int& lvl, int& tier, int& maxRestNeedUnlock);
    static bool CanPlayThisLevel(int restId, int lvl);
    // From 1; -1 when the restaurant is not in the tour.
    static int FindIndexRest(int restId);
    static const WorldTourResData* FindRest(int restId);

    // --- Results and claims ---
    static void SetPlayWorldTour();
    static bool IsPlayWorldTour();
    static void ResetVariables();
    static void OnGameWin();
    static void OnGameLose() {}
    static void TrackingLevelRetry() {}
    // The first reached and unclaimed step past index 0.
    static const WorldTourRewardData* FindRewardData(int& prevIdx, int& currentIdx);
    static int FindProgressIndex();
    static bool IsClaimIndex(int idx);
    static void SetClaimIndex(int idx);
    static int TotalStars();

    // --- Adverts, analytics, notifications ---
    static bool CanWatchAdsHeart();
    static void OnWatchAdsHeartSuccess();
    static std::string GetLevelTrackingFormat();
    // A tour level's win and loss report the level, its boosts and warnings first, then their own result, then the
    // tour's restaurant and level.
    static Json LevelResultHead(int idRes, int tier);
    static void AddLevelResultTail(Json& parameters);
    static void TrackingLevelStart();
    static void CheckPushNoti();

    // Forgets the event, for a test or a new login.
    static void ClearEvent();

    static inline int& currentRest = PlayedTour::restaurant;
    static inline int currentLvl = 1;
    static inline int& currentTier = PlayedTour::tier;
    static inline int& worldTourLvl = PlayedTour::level;
    static inline int lastRestPlayed = -1;
    static inline bool lastSyncDataState = false;
    static inline std::optional<WorldTourData> worldTourData;
    static inline std::optional<std::vector<WorldTourRewardData>> listWorldTourRewardData;
    static inline std::optional<Gameplay::GameplayDataRow> currentGamePlayDataRow;
    static inline std::optional<WorldTourFileData> worldTourFileData;
    static inline bool playAnimCollectStar = false;
    static inline bool& isPlaying = PlayedLevel::worldTour;

private:
    static inline Callback<const WorldTourData*> onEventLoaded;
    static inline const engine::FreshStart::Keep atLaunch{currentRest,
                                                          currentLvl,
                                                          currentTier,
                                                          worldTourLvl,
                                                          lastRestPlayed,
                                                          lastSyncDataState,
                                                          worldTourData,
                                                          listWorldTourRewardData,
                                                          currentGamePlayDataRow,
                                                          worldTourFileData,
                                                          playAnimCollectStar,
                                                          isPlaying,
                                                          onEventLoaded};
};
