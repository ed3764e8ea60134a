#pragma once

#include "engine/core/fresh_start.h"
#include "engine/engine.h"

struct StarGiftBoxModel;

// The gift boxes that a restaurant's won levels open, star by star. Its state lies in each restaurant's store.
class StarGiftBoxManager {
public:
    static constexpr const char* KeyCurrentStar = "stg";
    static constexpr const char* KeyStage = "sg";
    static constexpr const char* KeyClaimBox = "cbx";
    static constexpr const char* KeyHide = "hidesgb";

    // A won level of the restaurant, replays included.
    static void AddStar(int restId);
    static bool HasCacheAddStar() { return cacheAddStar; }
    static int GetLevelAddStar() { return addStarLevel; }
    static void ResetCacheAddStar();

    static int GetNumStar(int restId);
    static int GetCurrentStage(int restId);
    static int GetIndexBoxClaimed(int restId);
    static bool IsHide(int restId);
    static void SetClaimGiftBox(int restId, int boxId);
    static void SetClaimStage(int restId, int stage);
    static void SetHideKey(int restId);
    // The boxes of the restaurant, all stages together.
    static const std::vector<StarGiftBoxModel>& GetListData(int restId);

    // A star was won that the map has not shown yet.
    static inline bool cacheAddStar = false;
    static inline int addStarLevel = -1;
    static inline const engine::FreshStart::Keep atLaunch{cacheAddStar, addStarLevel};
};
