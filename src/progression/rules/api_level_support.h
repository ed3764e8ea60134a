#pragma once

#include "engine/engine.h"
#include "kitchen/config/model_ingredient.h"
#include "kitchen/level_data/level_configure.h"

// The rules of first plays and replays.
class APILevelSupport {
public:
    static bool IsFirstTimePlay();
    static void CountNotUseBoost();
    static void SetLevelReplay(int level) { levelReplay = levelReplayPlayStarAnim = level; }
    static LevelConfigure GetLevelRecoment(int restId);
    // The levels that are lost without an offer to continue.
    static bool DontShowEndOfBoosterLevel(int restId, int level, int tier);
    static bool IsShowEndOfBoosterTutorial(int restId, int level, int tier) {
        return !DontShowEndOfBoosterLevel(restId, level, tier);
    }
    static void ResetCountUseBoost();
    static bool IsLevelReplay() { return levelReplay != -1; }

    static inline int levelReplay = -1;
    static inline int levelReplayPlayStarAnim = -1;
    // The best score that the replayed level had before.
    static inline int lastLevelPlayedScore = 0;
    static inline std::vector<ModelIngredient> ListIngredient;
};
