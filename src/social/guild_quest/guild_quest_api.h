#pragma once

#include "social/guild_quest/guild_quest_requests.h"

// Sends the team quest's shared requests and hands their records, or an error text, to a callback. Any callback may
// be empty.
class GuildQuestAPI {
public:
    using ConfigsLoaded = Callback<const std::optional<GuildQuestConfigs>&, const std::string&>;
    using RowsLoaded = Callback<const std::optional<GuildQuestRows>&, const std::optional<std::string>&>;
    using RewardsLoaded = Callback<const std::optional<GuildQuestRewards>&, const std::string&>;
    using Done = Callback<bool, const std::string&>;

    static void GetListGuildQuestEvent(const ConfigsLoaded& callBack);
    static void GetCurrentRankData(int eventId, int teamId, const RowsLoaded& callBack);
    static void GetRewardConfig(int eventId, int leagueId, const RewardsLoaded& callBack);
    // A refused reply calls nothing; a stored board keeps its rows unless the answer has some.
    static void GetLeaderBoardMember(int eventId, const RowsLoaded& callBack);
    // The third value is true when the server answered, so that only posts that never arrived are tried again.
    static void SendScoreMulti(int userId, const std::string& json,
                               const Callback<bool, const std::string&, bool>& callBack);
    // The third value as for the scores: a refusal is an answer.
    static void SetClaimRewardEvent(int eventId, const Callback<bool, const std::string&, bool>& callBack);
    // (done, why, answered, granted): `claimId` names this send, and `granted` is the send that a refusal names as
    // the account's grant, empty from an older server.
    using ClaimAnswered = Callback<bool, const std::string&, bool, const std::string&>;
    static void ClaimReward(int eventId, const std::string& claimId, const ClaimAnswered& callBack);
};
