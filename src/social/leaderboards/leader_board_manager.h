#pragma once

#include "engine/engine.h"
#include "social/leaderboards/high_score_requests.h"

// Fetches the boards of a level. Each fetch reports once, with null lists when the board could not be had.
class LeaderBoardManager : public Object {
public:
    using ListCallback = Callback<const std::shared_ptr<MemberList>&>;
    using GlobalCallback = Callback<const std::shared_ptr<MemberList>&, const std::shared_ptr<MemberData>&>;

    // The world's rows and the player's own, whatever the reply's status, as long as it has the rows.
    void GetGlobalLeaderBoard(GlobalCallback onLoaded, int resId, int LevelId, int lvlStage);
    // The team board of the level being played.
    static void GetTeamLeaderBoard(ListCallback onLoaded);
    static void GetFriendLeaderBoard(ListCallback callBack, int resId, int levelId, int lvlStage);
};

// The team board of a level with the coins just earned merged in as the player's.
class APIHighScoreManager {
public:
    // A failed request ends silently; an unsuccessful reply, or one without rows, shows the error box.
    static void GetTeamHighScore(int res_id, int tier, int level, int score,
                                 Callback<const std::shared_ptr<MemberList>&> onLoaded);
    // The merge: the player's row takes `score` when it is higher than the stored best and then ranks below every
    // row of equal score; the list is sorted by score, highest first, keeping the order of equals.
    static void MergeMyScore(MemberList& rows, int score);
};
