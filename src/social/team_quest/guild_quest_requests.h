/*
 * Declares the team quest's request types, and a result type for all of them but the claim and the
 * score upload. Constructing a request fixes its path and fields, so it is ready to send at once.
 * A result fills its own members in ReadFields, which overrides the base class hook. Lists are
 * optional and single records are shared pointers, so a reply without data can be told from an
 * empty list.
 */
#pragma once

#include "server/api/api_base.h"
#include "server/api/api_result_base.h"
#include "social/team_quest/guild_quest_ranking_data.h"
#include "social/team_quest/guild_quest_reward.h"
#include "social/team_quest/guild_quest_server_config.h"

// The team quest's requests. The server acts for the bearer of the token: the team of an entry, the quest and the
// claim are all checked there.

using GuildQuestConfigs = std::vector<std::shared_ptr<GuildQuestServerConfig>>;
using GuildQuestRewards = std::vector<std::shared_ptr<GuildQuestReward>>;

struct APITeamQuestGetCurrent : APIBase {
    APITeamQuestGetCurrent();
};

struct APITeamQuestGetEventInfo : APIBase {
    explicit APITeamQuestGetEventInfo(int eventId);
};

struct APITeamQuestGetLeaderBoard : APIBase {
    APITeamQuestGetLeaderBoard(int eventId, int teamId);
};

// Takes the same two ids as the team leaderboard request but goes to a different path. Both
// replies are read as GuildQuestRows.
struct APITeamQuestGetLeaderBoardMember : APIBase {
    APITeamQuestGetLeaderBoardMember(int eventId, int teamId);
};

struct APITeamQuestMe : APIBase {
    APITeamQuestMe(int eventId, int teamId);
};

struct APITeamQuestGetScoreMe : APIBase {
    APITeamQuestGetScoreMe(int eventId, int teamId);
};

struct APITeamQuestGetRewardConfig : APIBase {
    APITeamQuestGetRewardConfig(int eventId, int leagueId);
};

struct APITeamQuestGetRewardEvents : APIBase {
    APITeamQuestGetRewardEvents();
};

// Takes only the quest id; neither the team nor the rewards are sent with the claim.
struct APITeamQuestClaimEvent : APIBase {
    explicit APITeamQuestClaimEvent(int eventId);
};

struct APITeamQuestGetLeaderBoardTopTeam : APIBase {
    explicit APITeamQuestGetLeaderBoardTopTeam(int page);
};

struct APITeamQuestGetLeaderBoardTopTeamCountry : APIBase {
    explicit APITeamQuestGetLeaderBoardTopTeamCountry(int page);
};

// `jsonScore` is a compact JSON array of GuildQuestSendScoreModel. The hash proves it unaltered in transit; the salt
// is the setting "team_quest_salt".
struct APITeamQuestAddMulti : APIBase {
    // Both the score text and its hash are added as fields during construction, so jsonScore must
    // be final by then.
    APITeamQuestAddMulti(int eventId, std::string_view jsonScore);

    // Static and given its salt as an argument, so the result depends on the two inputs alone and
    // can be computed without a request or settings.
    static std::string Hash(std::string_view jsonScore, std::string_view salt);

    // Kept, not sent.
    int event_id = 0;
};

struct APITeamQuestGetCurrentResult : APIResultBase {
    std::optional<GuildQuestConfigs> configs;

protected:
    void ReadFields(const Json& reply) override;
};

// Despite the plural name, configs holds a single quest here, and is null when the reply has no
// data.
struct APITeamQuestGetEventInfoResult : APIResultBase {
    std::shared_ptr<GuildQuestServerConfig> configs;

protected:
    void ReadFields(const Json& reply) override;
};

struct APITeamQuestGetLeaderBoardResult : APIResultBase {
    std::optional<GuildQuestRows> datas;

protected:
    void ReadFields(const Json& reply) override;
};

struct APITeamQuestGetLeaderBoardMemberResult : APIResultBase {
    std::optional<GuildQuestRows> datas;

protected:
    void ReadFields(const Json& reply) override;
};

struct APITeamQuestMeResult : APIResultBase {
    std::shared_ptr<GuildQuestRankingData> datas;

protected:
    void ReadFields(const Json& reply) override;
};

struct APITeamQuestGetScoreMeResult : APIResultBase {
    int score = 0;

protected:
    void ReadFields(const Json& reply) override;
};

struct APITeamQuestGetRewardConfigResult : APIResultBase {
    std::optional<GuildQuestRewards> datas;

protected:
    void ReadFields(const Json& reply) override;
};

// Unset when the reply had no array; set but empty when the server listed no quests. Only the
// second means that nothing is due.
struct APITeamQuestGetRewardEventsResult : APIResultBase {
    std::optional<std::vector<int>> listEventIds;

protected:
    void ReadFields(const Json& reply) override;
};

struct APITeamQuestGetLeaderBoardTopTeamResult : APIResultBase {
    std::shared_ptr<GuildQuestServerConfig> eventConfig;
    std::optional<GuildQuestRows> leaderBoards;

protected:
    void ReadFields(const Json& reply) override;
};

// Adds no members, so the country reply is read by the inherited ReadFields, and a change there
// affects both boards. A cast to the base result type also matches this one.
struct APITeamQuestGetLeaderBoardTopTeamCountryResult : APITeamQuestGetLeaderBoardTopTeamResult {};
