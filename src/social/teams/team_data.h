#pragma once

#include "engine/engine.h"
#include "social/teams/join_team_status.h"
#include "social/teams/team_type.h"

// A team as the server sends it, with the player's relation to it.
struct TeamData {
    int id = 0;
    std::string name;
    int avatar_id = 0;
    std::string avatar_url;
    TEAM_TYPE type = TEAM_TYPE::OPEN;
    std::string description;
    int member = 0;
    int request = 0;
    int score = 0;
    int owner_id = 0;
    std::string owner_name;
    int owner_avatar_id = 0;
    std::string owner_avatar_url;
    int total_help_boost = 0;
    int total_help_heart = 0;
    int total_help_coin = 0;
    JOIN_TEAM_STATUS join_status = JOIN_TEAM_STATUS::NONE;
    int require_star = 0;
    int member_role = 0;
    std::string msg;
    int league_id = 0;
    int random_avatar = 0;
    FIELDS(id, name, avatar_id, avatar_url, type, description, member, request, score, owner_id, owner_name,
           owner_avatar_id, owner_avatar_url, total_help_boost, total_help_heart, total_help_coin, join_status,
           require_star, member_role, msg, league_id, random_avatar);

    // The invitation's own words, or the default invitation.
    std::string GetMsg() const;
    int GetTotalAssistPoints() const { return total_help_coin + total_help_boost + total_help_heart; }
    std::shared_ptr<TeamData> CloneObject() const { return std::make_shared<TeamData>(*this); }
    // Joined, or waiting to be accepted.
    bool IsJoinedTeamOrRequestJoinTeam() const { return static_cast<int>(join_status) >= 0; }
    // Whether the team screens must redraw: true when either is null, or the id, the player's relation, the member
    // count or the player's role differ.
    static bool Compare(const std::shared_ptr<TeamData>& teamData, const std::shared_ptr<TeamData>& teamData2);
};
