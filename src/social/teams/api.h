#pragma once

#include "engine/core/fresh_start.h"
#include "engine/engine.h"
#include "social/teams/member_data.h"
#include "social/teams/team_data.h"

// The team requests that several screens share. Each reports through its callback alone, and none changes the
// player's team: a caller whose request succeeded refetches it.
class API {
public:
    using Result = Callback<bool, const std::string&>;
    using TeamsResult = Callback<const std::optional<std::vector<std::shared_ptr<TeamData>>>&, const std::string&>;

    static constexpr const char* SOCIAL_DONT_SHOW_INVITE = "sc_ds_invite";

    // Teams that invited a player without one; raises updateEmailRedDot when they arrive.
    static void FetchTeamInviteData();
    static void GetTeamInviteJoin(Callback<const std::optional<std::vector<std::shared_ptr<TeamData>>>&> onLoaded);
    // Both are null when the team could not be read.
    static void FetchTeamInfo(
        int teamId,
        Callback<const std::shared_ptr<TeamData>&, const std::optional<std::vector<std::shared_ptr<MemberData>>>&>
            onLoaded);
    static void SendRequestJoin(int teamId, Result onLoaded);
    static void SpeedUpRequest(int userId, int type, bool reset, Result callBack);
    static void SendRequestHeart(int userId, int teamId, Result callBack);
    static void SendRequestCoin(int userId, int restId, int teamId, Result callBack);
    static void KickMember(int assignThisUserId, int teamId, int userId, Result callback);
    static void AssignModerator(int assignThisUserId, int teamId, int userId, Result callback);
    static void UnAssignModerator(int assignThisUserId, int teamId, int userId, Result callback);
    static void InviteMemberToTeam(int userId, int teamId, int inviteUserId, const std::string& msg, Result callback);
    static void TeamInviteGetInviting(int userId, int teamId,
                                      Callback<const std::optional<std::vector<int>>&, const std::string&> callback);
    static void GetTopTeamGlobalData(std::optional<int> page, TeamsResult callback);
    static void GetTopTeamCountryData(const std::string& country, std::optional<int> page, TeamsResult callback);

    static bool HasTeamInviteData();
    static bool CanShowTeamInviteJoin();
    static void SetDontShowInvite();

    // Null before the first fetch and after a failed one.
    static inline std::optional<std::vector<std::shared_ptr<TeamData>>> currentTeamInviteData;
    static inline const engine::FreshStart::Keep atLaunch{currentTeamInviteData};
};
