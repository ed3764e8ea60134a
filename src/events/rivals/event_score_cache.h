#pragma once

#include "engine/core/fresh_start.h"
#include "engine/engine.h"
#include "events/tournament/model_score.h"

namespace KitchenRival {

// Race scores whose sending failed, kept on the device and summed per race, and committed later in one request:
// 5 s, 10 s and then 15 s after they are scheduled. Scores of races that have ended are dropped.
class EventScoreCache {
public:
    static constexpr const char* PLAYER_PREF_KEY = "kr_scores";

    static void AddToList(int eventID, int score);
    // The race ids of the scheduled commit, or nothing when none was scheduled.
    static std::optional<std::vector<int>> TryCommit(const Callback<bool>& onFinished = {});
    static void StopRetryCommit();
    static void LoadListModelScore();
    static void SaveList();
    static void ClearList();

    static inline std::optional<std::vector<Velmora::Event::Common::ModelScore>> listModelScore;
    static inline const float retryCommitInterval[3] = {5, 10, 15};
    static inline int retryCommitCount = 0;
    // A commit sent and not answered yet; no other is sent meanwhile.
    static inline bool commitInFlight = false;
    static inline const engine::FreshStart::Keep atLaunch{listModelScore, retryCommitCount, commitInFlight};

private:
    static void Commit(const Callback<bool>& onFinished);
};

}  // namespace KitchenRival
