#pragma once

#include "engine/engine.h"

struct GuildQuestRankingData;

// A player as the team, friend and leaderboard screens show them.
struct MemberData {
    int id = 0;
    std::string name;
    int star = 0;
    int avatar_id = 0;
    std::string avatar_url;
    int leader = 0;
    int boost_point = 0;
    int heart_point = 0;
    int coin_point = 0;
    int score = 0;
    int team_id = 0;
    int member_role = 0;
    std::string username;
    int rank = 0;
    int event_score = 0;
    FIELDS(id, name, star, avatar_id, avatar_url, leader, boost_point, heart_point, coin_point, score, team_id,
           member_role, username, rank, event_score);
    // The member's row of the running team quest's board, attached once that board has loaded; never sent.
    std::shared_ptr<GuildQuestRankingData> rankingData;

    int help_point() const { return coin_point + boost_point + heart_point; }
};
