#pragma once

#include "engine/engine.h"
#include "foundation/singletons/singleton_persistent.h"
#include "social/teams/team_data.h"

// The player's team.
class SocialManager : public SingletonPersistent<SocialManager> {
    COMPONENT(SocialManager, SingletonPersistent<SocialManager>);

    // Makes the manager if no scene has.
    static Ref<SocialManager> Instance();

    bool IsJoinTeam();

    static bool IsUnlockSocial();
    static bool IsJoinAnyTeamEver();
    static std::shared_ptr<TeamData> GetMyTeamData();
    // Delivers a member's picture: a local one at once, and a downloaded one when it arrives.
    static void GetMemberAvatar(int memberId, int avatarId, const std::string& avatarUrl,
                                const Callback<Sprite>& onLoaded);

    std::shared_ptr<TeamData> m_teamData;
    std::shared_ptr<TeamData> prevTeamData;
    bool fetchDataSucess = false;
};
