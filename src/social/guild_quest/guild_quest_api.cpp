/*
 * Sends the team quest requests and turns their replies into callback values. Two helpers cover
 * the common shapes, a list with an error text and a done flag with a reason; the member board and
 * the named claim handle their replies themselves. A refusal by the server and a request that
 * failed on the way arrive through separate callbacks, and the done-style calls keep that
 * difference for their callers. The member board is also stored, sorted, in GuildQuestManager
 * under its event id.
 */
#include "social/guild_quest/guild_quest_api.h"

#include "data/rewards/claim_ids.h"
#include "engine/core/lists.h"
#include "server/api/api_handler.h"
#include "social/guild_quest/guild_quest_manager.h"
#include "social/teams/social_manager.h"

namespace {

// Sends a request whose reply carries a list, and hands on (list, "") or (nothing, why).
template <class Result, class List, class Read>
void SendForList(const APIBase& request, const Callback<const std::optional<List>&, const std::string&>& callBack,
                 Read read) {
    APIHandler::SendPost(
        request,
        [callBack, read](const std::shared_ptr<APIResultBase>& reply) {
            if (!callBack) return;
            // The cast gives null both for a missing reply and for one of another type, and either
            // becomes the general error. A refusal passes on the server's own message.
            const auto result = std::dynamic_pointer_cast<Result>(reply);
            if (!result) return callBack(std::nullopt, "unexpected_error_msg");
            if (!result->IsSucessRequest()) return callBack(std::nullopt, result->GetMessage());
            callBack(read(*result), "");
        },
        [callBack](int64_t, const std::string& error) {
            if (callBack) callBack(std::nullopt, error);
        });
}

// The last value tells whether the server answered: success gives (true, \"\", true), a refusal
// (false, its message, true), and a failed request (false, the error, false).
void SendForDone(const APIBase& request, const Callback<bool, const std::string&, bool>& callBack) {
    APIHandler::SendPost(
        request,
        [callBack](const std::shared_ptr<APIResultBase>& reply) {
            if (!callBack) return;
            if (reply && reply->IsSucessRequest()) return callBack(true, "", true);
            callBack(false, reply ? reply->GetMessage() : "unexpected_error_msg", true);
        },
        [callBack](int64_t, const std::string& error) {
            if (callBack) callBack(false, error, false);
        });
}

}  // namespace

void GuildQuestAPI::GetListGuildQuestEvent(const ConfigsLoaded& callBack) {
    SendForList<APITeamQuestGetCurrentResult, GuildQuestConfigs>(
        APITeamQuestGetCurrent(), callBack, [](const APITeamQuestGetCurrentResult& result) { return result.configs; });
}

void GuildQuestAPI::GetCurrentRankData(int eventId, int teamId, const RowsLoaded& callBack) {
    SendForList<APITeamQuestGetLeaderBoardResult, GuildQuestRows>(
        APITeamQuestGetLeaderBoard(eventId, teamId),
        [callBack](const std::optional<GuildQuestRows>& rows, const std::string& error) {
            if (callBack) callBack(rows, error);
        },
        [](const APITeamQuestGetLeaderBoardResult& result) { return result.datas; });
}

void GuildQuestAPI::GetRewardConfig(int eventId, int leagueId, const RewardsLoaded& callBack) {
    SendForList<APITeamQuestGetRewardConfigResult, GuildQuestRewards>(
        APITeamQuestGetRewardConfig(eventId, leagueId), callBack,
        [](const APITeamQuestGetRewardConfigResult& result) { return result.datas; });
}

void GuildQuestAPI::GetLeaderBoardMember(int eventId, const RowsLoaded& callBack) {
    APIHandler::SendPost(
        APITeamQuestGetLeaderBoardMember(eventId, SocialManager::GetMyTeamData2()->id),
        [eventId, callBack](const std::shared_ptr<APIResultBase>& reply) {
            const auto result = std::dynamic_pointer_cast<APITeamQuestGetLeaderBoardMemberResult>(reply);
            if (!result || !result->IsSucessRequest()) return;
            // The callback runs before the board is stored, so inside it dictMemberRankingData
            // still holds the earlier rows. It gets the rows in the reply's order.
            if (callBack) callBack(result->datas, std::nullopt);
            if (!result->datas || result->datas->empty()) return;
            // Sorting a copy leaves the reply's list untouched: scores 30, 80, 50 are stored as
            // 80, 50, 30.
            GuildQuestRows sorted = *result->datas;
            SortByDescending(sorted, [](const auto& row) { return row->score; });
            GuildQuestManager::dictMemberRankingData[eventId] = std::move(sorted);
        },
        [callBack](int64_t, const std::string&) {
            // A failed request passes no error text either; callers recognise it by the absent
            // rows.
            if (callBack) callBack(std::nullopt, std::nullopt);
        });
}

void GuildQuestAPI::SendScoreMulti(int userId, const std::string& json,
                                   const Callback<bool, const std::string&, bool>& callBack) {
    SendForDone(APITeamQuestAddMulti(userId, json), callBack);
}

void GuildQuestAPI::SetClaimRewardEvent(int eventId, const Callback<bool, const std::string&, bool>& callBack) {
    // This claim does not name its send, and its callback gets no grant; ClaimReward does both.
    SendForDone(APITeamQuestClaimEvent(eventId, {}), callBack);
}

void GuildQuestAPI::ClaimReward(int eventId, const std::string& claimId, const ClaimAnswered& callBack) {
    APIHandler::SendPost(
        APITeamQuestClaimEvent(eventId, claimId),
        [callBack](const std::shared_ptr<APIResultBase>& reply) {
            if (!callBack) return;
            if (reply && reply->IsSucessRequest()) return callBack(true, "", true, "");
            // A refusal can name an earlier send: if claim B is refused because A was granted, the
            // callback gets A as the last value and can compare it with its own id. A missing
            // reply gives an empty grant.
            callBack(false, reply ? reply->GetMessage() : "unexpected_error_msg", true,
                     reply ? ClaimIds::Granted(reply->dataResponse) : std::string());
        },
        [callBack](int64_t, const std::string& error) {
            if (callBack) callBack(false, error, false, "");
        });
}
