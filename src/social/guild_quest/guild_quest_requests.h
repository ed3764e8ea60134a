/*
 * Pairs requests with reply types for the team quest's calls, from the current quest and its
 * boards to score posts and reward claims. A request names its endpoint in the base constructor,
 * stores its arguments in fields and then fills the form from them. Replies whose data is one JSON
 * value declare it with WholeData, while the others override ReadFields and pick out what they
 * need.
 */
#pragma once

#include "server/api/api_base.h"
#include "server/api/api_result_base.h"
#include "social/guild_quest/guild_quest_ranking_data.h"
#include "social/guild_quest/guild_quest_reward.h"
#include "social/guild_quest/guild_quest_server_config.h"

// The team quest's requests. The server acts for the bearer of the token: the team of an entry, the quest and the
// claim are all checked there.

using GuildQuestConfigs = std::vector<std::shared_ptr<GuildQuestServerConfig>>;
using GuildQuestRewards = std::vector<std::shared_ptr<GuildQuestReward>>;

// Has no arguments, so there is no field list and no form to fill.
struct APITeamQuestGetCurrent : APIBase {
    APITeamQuestGetCurrent() : APIBase("apix/team_quest_get_current", {.user = APIUser::Login}) {}
};

struct APITeamQuestGetEventInfo : APIBase {
    explicit APITeamQuestGetEventInfo(int eventId)
        : APIBase("apix/team_quest_get_event_info", {.user = APIUser::Login}), event_id(eventId) {
        // Has to follow the initializers, because the form is filled from the fields and not from
        // the arguments.
        FillForm(*this);
    }
    int event_id;
    FIELDS(event_id);
};

// A request about a team in one quest.
struct APITeamQuestOfTeam : APIBase {
    int event_id;
    int team_id;
    FIELDS(event_id, team_id);

protected:
    // Protected, so that only the requests derived from it, which supply the endpoint, can be
    // built.
    APITeamQuestOfTeam(std::string protocol, int eventId, int teamId)
        : APIBase(std::move(protocol), {.user = APIUser::Login}), event_id(eventId), team_id(teamId) {
        // The fields of a derived request do not exist yet at this point. One that adds a field of
        // its own has to fill the form again in its own constructor.
        FillForm(*this);
    }
};

struct APITeamQuestGetLeaderBoard : APITeamQuestOfTeam {
    APITeamQuestGetLeaderBoard(int eventId, int teamId)
        : APITeamQuestOfTeam("apix/team_quest_get_leaderboard", eventId, teamId) {}
};

struct APITeamQuestGetLeaderBoardMember : APITeamQuestOfTeam {
    APITeamQuestGetLeaderBoardMember(int eventId, int teamId)
        : APITeamQuestOfTeam("apix/team_quest_get_leaderboard_member", eventId, teamId) {}
};

struct APITeamQuestMe : APITeamQuestOfTeam {
    APITeamQuestMe(int eventId, int teamId) : APITeamQuestOfTeam("apix/team_quest_me", eventId, teamId) {}
};

struct APITeamQuestGetScoreMe : APITeamQuestOfTeam {
    APITeamQuestGetScoreMe(int eventId, int teamId)
        : APITeamQuestOfTeam("apix/team_quest_get_score_me", eventId, teamId) {}
};

struct APITeamQuestGetRewardConfig : APIBase {
    APITeamQuestGetRewardConfig(int eventId, int leagueId)
        : APIBase("apix/team_quest_get_reward_config", {.user = APIUser::Login}),
          event_id(eventId),
          league_id(leagueId) {
        FillForm(*this);
    }
    // A reward table belongs to a league within a quest, so both ids are needed to name one.
    int event_id;
    int league_id;
    FIELDS(event_id, league_id);
};

// Takes no quest id, since the reply is itself a list of quest ids.
struct APITeamQuestGetRewardEvents : APIBase {
    APITeamQuestGetRewardEvents() : APIBase("apix/team_quest_get_reward_events", {.user = APIUser::Login}) {}
};

// `claim_id` names this send of the claim, so that a refusal can say which send of the account was granted.
struct APITeamQuestClaimEvent : APIBase {
    APITeamQuestClaimEvent(int eventId, std::string claimId)
        : APIBase("apix/team_quest_claim_reward_event", {.user = APIUser::Login}),
          event_id(eventId),
          claim_id(std::move(claimId)) {
        FillForm(*this);
    }
    int event_id;
    std::string claim_id;
    FIELDS(event_id, claim_id);
};

struct APITeamQuestGetLeaderBoardTopTeam : APIBase {
    explicit APITeamQuestGetLeaderBoardTopTeam(int page_)
        : APIBase("apix/team_quest_get_leaderboard_top_team_by_page", {.user = APIUser::Login}), page(page_) {
        FillForm(*this);
    }
    int page;
    FIELDS(page);
};

// The caller gives only the page; the constructor takes the country from the player's login data.
struct APITeamQuestGetLeaderBoardTopTeamCountry : APIBase {
    explicit APITeamQuestGetLeaderBoardTopTeamCountry(int page);
    std::string country;
    int page;
    FIELDS(country, page);
};

// `jsonScore` is a compact JSON array of GuildQuestSendScoreModel. The hash proves it unaltered in transit; the salt
// is the setting "team_quest_salt".
struct APITeamQuestAddMulti : APIBase {
    APITeamQuestAddMulti(int eventId, std::string_view jsonScore);

    // Returns the hex text of the MD5 of the score text followed by the salt, in that order. It is
    // static, so a hash can be worked out without building a request.
    static std::string Hash(std::string_view jsonScore, std::string_view salt);

    std::string score;
    std::string hash;
    // The quest id is left out of the form because each entry of the JSON text carries its own
    // `event_id`.
    FIELDS(score, hash);
    // Kept, not sent.
    int event_id = 0;
};

struct APITeamQuestGetCurrentResult : APIResultBase {
    // Being optional, an unset list can be told from a list that was read and is empty.
    std::optional<GuildQuestConfigs> configs;
    RESULT_FIELDS(WholeData(configs));
};

struct APITeamQuestGetEventInfoResult : APIResultBase {
    // A single quest in spite of the plural name, and null when the reply's data was empty.
    std::shared_ptr<GuildQuestServerConfig> configs;

protected:
    void ReadFields(const Json& reply) override;
};

struct APITeamQuestGetLeaderBoardResult : APIResultBase {
    std::optional<GuildQuestRows> datas;
    RESULT_FIELDS(WholeData(datas));
};

struct APITeamQuestGetLeaderBoardMemberResult : APIResultBase {
    std::optional<GuildQuestRows> datas;
    RESULT_FIELDS(WholeData(datas));
};

struct APITeamQuestMeResult : APIResultBase {
    // One row, not a list; null when the reply's data was empty.
    std::shared_ptr<GuildQuestRankingData> datas;

protected:
    void ReadFields(const Json& reply) override;
};

struct APITeamQuestGetScoreMeResult : APIResultBase {
    // Stays 0 when the reply has no score, so a missing score and a score of 0 look the same here.
    int score = 0;

protected:
    void ReadFields(const Json& reply) override;
};

struct APITeamQuestGetRewardConfigResult : APIResultBase {
    std::optional<GuildQuestRewards> datas;
    RESULT_FIELDS(WholeData(datas));
};

// Beside "data", a newer server names in "claims" the granted send of each claimed quest: {"12":"<claim id>"}.
struct APITeamQuestGetRewardEventsResult : APIResultBase {
    std::optional<std::vector<int>> listEventIds;
    // Keyed by quest id, with the claim id of the granted send as the value.
    std::map<int, std::string> grantedClaims;
    RESULT_FIELDS(WholeData(listEventIds));

protected:
    // Works beside RESULT_FIELDS, which covers "data", because "claims" lies outside it.
    void AfterFields(const Json& reply) override;
};

struct APITeamQuestGetLeaderBoardTopTeamResult : APIResultBase {
    std::shared_ptr<GuildQuestServerConfig> eventConfig;
    std::optional<GuildQuestRows> leaderBoards;

protected:
    void ReadFields(const Json& reply) override;
};

// Adds nothing to its base, but as a type of its own it can be registered under the country
// endpoint while sharing the reader.
struct APITeamQuestGetLeaderBoardTopTeamCountryResult : APITeamQuestGetLeaderBoardTopTeamResult {};
