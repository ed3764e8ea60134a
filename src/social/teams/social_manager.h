#pragma once

#include "engine/core/fresh_start.h"
#include "engine/engine.h"
#include "engine/net/http.h"
#include "foundation/singletons/singleton_persistent.h"
#include "social/teams/member_data.h"
#include "social/teams/team_data.h"

// The player's team as the server last reported it, and the game-wide caches of team and player records. Screens
// that show other players or teams fill the caches through GetMemberDataList and GetTeamDataList, and redraw on the
// notifications "MEMBER_DATA_LOAD" and "TEAM_DATA_LOAD", which carry nothing.
class SocialManager : public SingletonPersistent<SocialManager> {
    COMPONENT(SocialManager, SingletonPersistent<SocialManager>);

    static constexpr const char* JOIN_TEAM_KEY = "join_team";
    static constexpr const char* MEMBER_DATA_LOAD = "MEMBER_DATA_LOAD";
    static constexpr const char* TEAM_DATA_LOAD = "TEAM_DATA_LOAD";

    // Makes the manager if no scene has.
    static Ref<SocialManager> Instance();

    // Asks the server for the player's team. `callBack` runs once a reply was handled, not after a failed transfer;
    // with `raiseEvent` listeners hear of a change through onTeamDataEvent.
    void LoadTeamDatas(Callback<> callBack = nullptr, bool raiseEvent = true);
    // Remembers the old team in prevTeamData, and notes a first joining.
    void SetTeamData(std::shared_ptr<TeamData> value);

    bool IsJoinTeam();
    bool IsModerator();
    std::shared_ptr<MemberData> GetMyMemberData();
    const std::optional<std::vector<std::shared_ptr<MemberData>>>& GetMemberDatas() const { return memberDatas; }
    // The player is teamless from here on, and prevTeamData holds the old team.
    void ResetData();
    // So that the next fill fetches the player's team again, after an edit.
    void ClearMyTeamDataFromDict();
    void ReloadMyProfileData();
    void CheckSetKeyForOldUser(const std::shared_ptr<TeamData>& currentTeamData);

    static bool IsUnlockSocial();
    static bool IsJoinAnyTeamEver();
    static std::shared_ptr<TeamData> GetMyTeamData();
    // Never null; a record made here is not kept.
    static std::shared_ptr<TeamData> GetMyTeamData2();

    // Fill the caches for those ids not in them yet.
    static void GetMemberDataList(const std::vector<int>& Ids);
    static void GetTeamDataList(const std::vector<int>& teamIds);
    static void CheckMemberDataExits(const std::vector<std::shared_ptr<MemberData>>* data);
    // Posts "TEAM_DATA_LOAD" at once when every team is cached.
    static void CheckTeamDataExits(const std::vector<std::shared_ptr<MemberData>>* data);
    static std::map<int, std::shared_ptr<TeamData>>& dictTeamDatas() { return teamCache; }
    static std::map<int, std::shared_ptr<MemberData>>& dictMemberDatas() { return memberCache; }

    // The one-time gift for joining: granted and flagged in the same frame, the box only shows it. False, after
    // running `nextAction`, when it is not due.
    static bool HasGiftBoxJoinTeam(const std::shared_ptr<TeamData>& currentTeamData, Callback<> nextAction = nullptr);

    // Delivers a member's picture: a local one at once, and a downloaded one when it arrives. Returns the download,
    // when one was started, so that a row reused for another member can stop it.
    static HttpRequest GetMemberAvatar(int memberId, int avatarId, const std::string& avatarUrl,
                                       const Callback<Sprite>& onLoaded,
                                       const Callback<const HttpRequest&>& onLoadedUwr = {});
    static HttpRequest GetMyAvatar(const Callback<Sprite>& onLoaded);
    static Sprite GetMyTeamAvatar();

    std::shared_ptr<TeamData> m_teamData;
    std::shared_ptr<TeamData> prevTeamData;
    bool fetchDataSucess = false;

    // Set when the player joins or accepts an invitation, so that the team windows offer the joining gift.
    static inline bool needShowNotify = false;

protected:
    // Listens from its waking, so that a login in the first frames is heard.
    void Awake() override;
    void OnDestroy() override;

private:
    void OnAfterLogin(const std::shared_ptr<struct APIResultBase>& result, bool loginCloud);
    void OnAfterChooseData();
    void OnLogout();
    void OnNewMessage(const std::shared_ptr<struct MessageData>& message);
    void OnCurrentMessages(const std::vector<std::shared_ptr<struct MessageData>>& messages);
    void OnTeamEdit();
    void OnTeamRolesChange();
    void ApplyTeamReply(const std::shared_ptr<struct APIResultBase>& result, bool raiseEvent);

    std::optional<std::vector<std::shared_ptr<MemberData>>> memberDatas;

    static inline std::map<int, std::shared_ptr<TeamData>> teamCache;
    static inline std::map<int, std::shared_ptr<MemberData>> memberCache;
    static inline const engine::FreshStart::Keep atLaunch{needShowNotify, teamCache, memberCache};
};
