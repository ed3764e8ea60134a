#pragma once

#include "engine/core/fresh_start.h"
#include "engine/engine.h"
#include "foundation/containers/limited_stack.h"
#include "ui/analytics/currency_change_location.h"
#include "ui/analytics/event_name.h"
#include "ui/analytics/game_position.h"

enum class BOOST_TYPE;

// The one road of analytics events. A parameter map is a Json object, or null for an empty one. Whatever is reported
// before the FirebaseController is ready is dropped. The bodies are in game_analytic_manager.cpp but where a comment
// names another file.
class GameAnalyticManager {
public:
    static constexpr const char* LIFE_TIME_ATTEMPTS_KEY = "lt_att";
    static constexpr const char* LIFE_TIME_ATTEMPTS_COUNT_KEY = "lt_atc";
    static constexpr const char* LIFE_TIME_ATTEMPTS_PUSH_KEY = "lt_atp";
    static constexpr const char* PRE_GAME_BOOST_PROPERTY = "pre_game_b";
    static constexpr const char* IN_GAME_BOOST_PROPERTY = "in_game_b";
    static constexpr const char* POST_GAME_BOOST_PROPERTY = "post_game_b";
    static constexpr const char* LAST_LVL = "last_lvl";
    static constexpr const char* CURRENT_LVL = "current_lvl";
    // The tier that stands for a replayed or endless level.
    static constexpr int kReplayTier = 99;

    // The forms with a map add "db_version" to it.
    static void TrackEvent(std::string_view eventName, Json parameters);
    static void TrackEvent(EVENT_NAME eventName, Json parameters);
    static void TrackEvent(std::string_view eventName);
    static void TrackEventIAP(std::string_view eventName, Json parameters);
    // Prefixes the name with "WorldTour_" while a level of the tour is played.
    static void TrackEventNew(std::string_view eventName, Json parameters);

    // The reports that read a feature are defined in its folder: the level start beside the map's keys
    // (progression/rules/game_analytic_manager_progress.cpp), the endless runs and their event play in the weekly
    // event (events/weekly/game_analytic_manager_weekly.cpp), the special event's play in the special event
    // (events/special/game_analytic_manager_special.cpp).
    static void TrackingLevelStart();
    static void TrackingEndlessStart();
    static void TrackingEventPlay(int point);
    static void TrackingEventPlayBirthday();
    // These read no feature, and stand here, in game_analytic_manager_reports.cpp.
    static void TrackingGameplayTutorialStep(int rest, int level, int stage, int stepIndex, std::string_view key);
    static void TrackingMapTutorialStep(int rest, int level, int stage, int stepIndex, std::string_view key);
    static void TrackingTimeFirstOpen();
    static void StartTimeDownload();
    static void TrackingTimeDownloadFile(std::string_view fileKey);
    static void TrackWatchAdsEvent(std::string_view location);
    static void FBPurchase(float localizedPrice, std::string_view isoCurrencyCode, std::string_view storeSpecificId,
                           std::string_view localizedTitle);

    static std::string GetCurrentGamePlayDBVersion();
    // "007".
    static std::string GetLevelFormat(int level);
    // "3_1_007". Mind the order of the arguments.
    static std::string GetLevelFormat(int restId, int tier, int level);
    static std::string GetTrackLvlFormat(int lvl, int tier, int resId);
    // "03_1_007".
    static std::string GetLevelFormat2(int lvl, int tier, int resId);
    // The level last won in the restaurant being played, and the furthest one of the newest restaurant.
    static std::string GetTrackLastLvlFormat();
    static std::string GetCurrentLvlFormat();
    static void AddParamLevel(Json& parameters);
    // Three ways of naming the level being played, which differ for replays and endless levels.
    static std::string GetLevelParamFormat();
    static std::string GetLevelDB();
    static std::string GetLastLevelPlayed();

    // For callers that cannot be sure that the service exists.
    static void SetUserProperty(std::string_view name, std::string_view value);
    static void SetDBVersionProperty();
    static void SetLastLevelWin(int restId, int tier, int level);
    static void SetLastLevelWinWorldTour(int restId, int tier, int level);
    static void SetLastLevelLose(int restId, int tier, int level);
    static void SetLastLevelLoseWorldTour(int restId, int tier, int level);
    static void TrackLastLevelPlayedWQT();
    static void SetBoostProperty();
    static void SetDeviceRamProperty();

    static void CountUseBoostGamePlay(BOOST_TYPE type);
    static int GetBoostUsing(BOOST_TYPE type);
    static void ResetSessionGameplay();
    static void CountAds();
    static void SetUseBoostInLocation();
    static std::string GetTrackingLocation();
    static void SetBoostChangeLocation(CURRENCY_CHANGE_LOCATION location);
    static void SetLifeTimeAttemptsTracking();
    static bool IsTrackLifeTimeAttempts();
    static void CountLifeTimeAttempts();

    // The trail of the last places visited ("STEP"), and the present scene and window ("POS"), in
    // game_analytic_manager_position.cpp.
    static void TrackPosition(std::string_view pos);
    static void TrackScene(std::string_view sceneCode);
    static void TrackPopup(std::string_view popupCode);
    static std::string GetListPopupParams();

    // The level and tier whose data a replay uses.
    static inline int replayLevelData = 1;
    static inline int replayTierData = 1;
    static inline LimitedStack<std::string> listPosition{15};
    static inline std::string currentScene;
    static inline std::string currentPopup;
    static inline std::map<std::string, int> BoostUseGamePlay;
    // Real seconds since launch.
    static inline float TimeSplash = 0;
    static inline float TimeStartDownloadFile = 0;
    static inline float TimeToGameplay = 0;
    static inline std::string useBoostInLocation;
    static inline std::string currentDBVersion;
    static inline CURRENCY_CHANGE_LOCATION boostChangeLocation = CURRENCY_CHANGE_LOCATION::GAMEPLAY;
    // The version of the played restaurant's level data. The level data store (kitchen/level_data/) sets it as it is
    // made; until then the version is empty.
    static inline std::function<std::string()> levelDataVersion;
    static inline const engine::FreshStart::Keep atLaunch{
        replayLevelData,  replayTierData,      listPosition,          currentScene,   currentPopup,
        BoostUseGamePlay, TimeSplash,          TimeStartDownloadFile, TimeToGameplay, useBoostInLocation,
        currentDBVersion, boostChangeLocation, levelDataVersion};
};
