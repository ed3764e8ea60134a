/*
 * Wraps the team requests in calls that report through callbacks. Each call builds a request,
 * sends it with APIHandler::SendPost and turns the reply into either data or a success flag with a
 * message. A reply can fail in two ways: the server answers with a refusal, which reaches the
 * first handler, or the sending itself fails, which reaches the second. SendWithMessage and
 * SendTeams hold the common handling, and the calls written out in full differ from it in their
 * error text or in accepting an empty callback. The invite list is also kept in
 * currentTeamInviteData, which HasTeamInviteData reads.
 */
#include "social/teams/api.h"

#include "data/rules/game_utils.h"
#include "data/save/data_common.h"
#include "data/save/data_manager.h"
#include "foundation/events/event_manager.h"
#include "server/api/api_handler.h"
#include "social/teams/social_manager.h"
#include "social/teams/team_requests.h"

namespace {

constexpr const char* kUnexpected = "unexpected_error_msg";

// Gives null both for a missing result and for one of another type, so a single test covers both.
// The pointer is borrowed from the shared pointer, so it must not be kept beyond the handler.
template <class Result>
const Result* As(const std::shared_ptr<APIResultBase>& result) {
    return dynamic_cast<const Result*>(result.get());
}

// The reply's message, or the unexpected error when it has none.
std::string MessageOr(const std::shared_ptr<APIResultBase>& result) {
    return result && !result->msg.empty() ? result->msg : kUnexpected;
}

// For the requests that report (false, msg or unexpected) on every refusal.
void SendWithMessage(const APIBase& request, API::Result callback) {
    // The handlers capture the callback by value because the reply can arrive after this function
    // has returned. The callback is called without a test for emptiness, so callers should supply
    // one.
    APIHandler::SendPost(
        request,
        [callback](const std::shared_ptr<APIResultBase>& result) {
            if (result && result->IsSucessRequest()) return callback(true, "");
            callback(false, MessageOr(result));
        },
        [callback](int64_t, const std::string&) { callback(false, kUnexpected); });
}

// Result must be a reply type with a teamDatas member. If the registered type for the path differs
// from Result, the cast gives null and even a successful reply is reported as an error.
template <class Result>
void SendTeams(const APIBase& request, API::TeamsResult callback) {
    APIHandler::SendPost(
        request,
        [callback](const std::shared_ptr<APIResultBase>& result) {
            const Result* teams = As<Result>(result);
            if (teams && teams->IsSucessRequest()) return callback(teams->teamDatas, "");
            callback(std::nullopt, MessageOr(result));
        },
        [callback](int64_t, const std::string&) { callback(std::nullopt, kUnexpected); });
}

DataManagerBase& Common() {
    return *DataManager::GetDataModel().common;
}

}  // namespace

void API::FetchTeamInviteData() {
    if (!GameUtils::HasInternet()) return;
    // Invites matter only to a player without a team, so members skip the request. The list from
    // an earlier fetch is then left as it was.
    if (SocialManager::Instance()->IsJoinTeam()) return;
    GetTeamInviteJoin([](const std::optional<std::vector<std::shared_ptr<TeamData>>>& teams) {
        // A failed fetch arrives here as nullopt and replaces the earlier list, so old invites do
        // not linger. The event comes after the assignment, so that listeners reading the list see
        // the new state.
        currentTeamInviteData = teams;
        EventManager::RaiseUpdateEmailRedDotEvent();
    });
}

void API::GetTeamInviteJoin(Callback<const std::optional<std::vector<std::shared_ptr<TeamData>>>&> onLoaded) {
    APIHandler::SendPost(
        APITeamOfferJoinInvite(),
        [onLoaded](const std::shared_ptr<APIResultBase>& result) {
            if (!onLoaded) return;
            const auto* teams = As<APITeamOfferJoinInviteResult>(result);
            if (teams && teams->IsSucessRequest()) return onLoaded(teams->teamDatas);
            onLoaded(std::nullopt);
        },
        [onLoaded](int64_t, const std::string&) {
            if (onLoaded) onLoaded(std::nullopt);
        });
}

// Any failure gives a null team and unset members, with no reason attached. Callers test the team
// pointer before using either.
void API::FetchTeamInfo(
    int teamId,
    Callback<const std::shared_ptr<TeamData>&, const std::optional<std::vector<std::shared_ptr<MemberData>>>&>
        onLoaded) {
    APIHandler::SendPost(
        APITeamGetInfo(teamId),
        [onLoaded](const std::shared_ptr<APIResultBase>& result) {
            if (!onLoaded) return;
            const auto* info = As<APITeamGetInfoResult>(result);
            if (info && info->IsSucessRequest()) return onLoaded(info->teamDatas, info->memberDatas);
            onLoaded(nullptr, std::nullopt);
        },
        [onLoaded](int64_t, const std::string&) {
            if (onLoaded) onLoaded(nullptr, std::nullopt);
        });
}

void API::SendRequestJoin(int teamId, Result onLoaded) {
    APIHandler::SendPost(
        APITeamJoin(teamId),
        [onLoaded](const std::shared_ptr<APIResultBase>& result) {
            if (!onLoaded) return;
            if (!result) return onLoaded(false, kUnexpected);
            if (result->IsSucessRequest()) return onLoaded(true, "");
            // Unlike SendWithMessage, this passes the server's message on as it is, so it may be
            // empty. A sending failure likewise reports the transport's own error text instead of
            // the fixed one.
            onLoaded(false, result->msg);
        },
        [onLoaded](int64_t, const std::string& error) {
            if (onLoaded) onLoaded(false, error);
        });
}

void API::SpeedUpRequest(int userId, int type, bool reset, Result callBack) {
    SendWithMessage(APITeamRequestSpeedUp(userId, type, reset), callBack);
}

void API::SendRequestHeart(int userId, int teamId, Result callBack) {
    SendWithMessage(APITeamSendRequestHeart(userId, teamId), callBack);
}

void API::SendRequestCoin(int userId, int restId, int teamId, Result callBack) {
    // The request takes teamId before restId, the reverse of this method's parameters. All three
    // are ints, so the compiler would not notice a swap.
    SendWithMessage(APITeamSendRequestCoin(userId, teamId, restId), callBack);
}

void API::KickMember(int assignThisUserId, int teamId, int userId, Result callback) {
    // The acting user comes first in this method's parameters but last in the request's. The two
    // moderator calls reorder their arguments in the same way.
    APIHandler::SendPost(
        APITeamKickMember(teamId, userId, assignThisUserId),
        [callback](const std::shared_ptr<APIResultBase>& result) {
            if (result && result->IsSucessRequest()) return callback(true, "");
            // A refusal without a message gives an empty string here, so the caller has to handle
            // a failure that has no text.
            callback(false, result ? result->msg : "");
        },
        [callback](int64_t, const std::string&) { callback(false, kUnexpected); });
}

void API::AssignModerator(int assignThisUserId, int teamId, int userId, Result callback) {
    SendWithMessage(APITeamAssignModerator(teamId, userId, assignThisUserId), callback);
}

void API::UnAssignModerator(int assignThisUserId, int teamId, int userId, Result callback) {
    SendWithMessage(APITeamUnAssignModerator(teamId, userId, assignThisUserId), callback);
}

void API::InviteMemberToTeam(int userId, int teamId, int inviteUserId, const std::string& msg, Result callback) {
    SendWithMessage(APITeamInviteMember(teamId, userId, msg, inviteUserId), callback);
}

// On success the ids come with an empty message; on failure they are unset. A set but empty list
// therefore means that the team has no open invitations.
void API::TeamInviteGetInviting(int userId, int teamId,
                                Callback<const std::optional<std::vector<int>>&, const std::string&> callback) {
    APIHandler::SendPost(
        APITeamGetInviting(teamId, userId),
        [callback](const std::shared_ptr<APIResultBase>& result) {
            const auto* inviting = As<APITeamGetInvitingResult>(result);
            if (inviting && inviting->IsSucessRequest()) return callback(inviting->userIds, "");
            callback(std::nullopt, MessageOr(result));
        },
        [callback](int64_t, const std::string&) { callback(std::nullopt, kUnexpected); });
}

// The page is handed to the request as an optional, so leaving it unset is a valid call and
// differs from asking for page 0.
void API::GetTopTeamGlobalData(std::optional<int> page, TeamsResult callback) {
    SendTeams<APITeamTopGlobalResult>(APITeamTopGlobal(page), callback);
}

void API::GetTopTeamCountryData(const std::string& country, std::optional<int> page, TeamsResult callback) {
    SendTeams<APITeamTopCountryResult>(APITeamTopCountry(page, country), callback);
}

// False both before the first successful fetch and when the server returned no invites; the two
// cases are not told apart.
bool API::HasTeamInviteData() {
    return currentTeamInviteData && !currentTeamInviteData->empty();
}

// The unlock test runs first, so SocialManager's instance is not touched while the social features
// are locked. A stored 0 means that the player has not turned the invite off.
bool API::CanShowTeamInviteJoin() {
    return SocialManager::IsUnlockSocial() && !SocialManager::Instance()->IsJoinTeam() &&
           Common().GetInt(SOCIAL_DONT_SHOW_INVITE) == 0;
}

// Nothing in these calls sets the value back to 0, so the choice lasts as long as the stored value
// does.
void API::SetDontShowInvite() {
    Common().SetInt(SOCIAL_DONT_SHOW_INVITE, 1);
}
