#pragma once

#include "engine/engine.h"

struct WorldTourData;

// The time-limited tour over the player's restaurants.
class WorldTourManager {
public:
    static bool IsUnLock();
    static bool HasAllData();
    static bool CanShowHelp();
    static bool IsUseNewLiveSystem();
    static void FetchEvent(const Callback<const WorldTourData*>& onLoaded = {});
    static void FetchNewEvent();
    static void ShowPopupPlayToUnLock(const Action& chooseOkCallBack);
    static void CheckPushNoti();
    static bool IsPlayWorldTour();
    static void ResetVariables();
    static void OnGameWin();
    static void TrackingLevelStart();
    static std::string GetLevelTrackingFormat();

    static inline bool isPlaying = false;
    static inline int currentRest = 0;
    static inline int currentTier = 0;
    static inline int worldTourLvl = 0;
};
