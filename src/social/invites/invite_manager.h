#pragma once

#include "engine/engine.h"
#include "social/teams/member_data.h"

// Invite links, and the rewards for inviting and being invited.
class InviteManager {
public:
    static constexpr const char* SHORT_LINK_KEY = "short_link";
    static constexpr const char* INVITED_BY_KEY = "invited_by";
    static constexpr const char* INVITED_BY_DEVICE_KEY = "invited_by_refcode";

    static bool IsEnable();
    // The player's stored invite link, or empty.
    static std::string GetMyShortLink();
    static std::string GetMyShortLinkMsg();
    static std::string GetInvitedByRefCode();
    static bool CanShowInviteNotice();
    static void SetShowInviteNotice();
    static bool CanShowInviteClaim();
    static void FetchInviteClaimData();
    static void FetchInviteMeData();
    static void IncreaseMapCount(const std::string& previousScene);
    static void NeedCreateAndSaveInviteLink();
    static void SendAPISaveMyLink(const std::string& refCode, const std::string& shortLink);
    static void SetInvitedByRefCode(const std::string& refCode);
    static void SendAPIInviteSetInviteMe();
    static void Reset();

    static inline std::shared_ptr<MemberData> userInviteMe;
    static inline std::vector<int> listInvitedIds;
    static inline bool hasShowInviteNotice = false;
    static inline int countMapInviteNotice = 0;
};
