#pragma once

#include "engine/engine.h"
#include "social/teams/member_data.h"

// Invite links, and the rewards for inviting and being invited.
class InviteManager {
public:
    static bool IsEnable();
    // The player's stored invite link, or empty.
    static std::string GetMyShortLink();
    static bool CanShowInviteNotice();
    static bool CanShowInviteClaim();
    static void FetchInviteClaimData();
    static void FetchInviteMeData();
    static void IncreaseMapCount(const std::string& previousScene);
    static void NeedCreateAndSaveInviteLink();
    static void SetInvitedByRefCode(const std::string& refCode);
    static void SendAPIInviteSetInviteMe();

    static inline std::shared_ptr<MemberData> userInviteMe;
    static inline std::vector<int> listInvitedIds;
};
