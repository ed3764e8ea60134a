#pragma once

#include "data/rewards/game_rewards.h"
#include "engine/core/fresh_start.h"
#include "engine/engine.h"
#include "social/teams/member_data.h"

// Invite links, and the rewards for inviting and being invited.
class InviteManager {
public:
    static constexpr const char* SHORT_LINK_KEY = "short_link";
    static constexpr const char* INVITED_BY_KEY = "invited_by";
    static constexpr const char* INVITED_BY_DEVICE_KEY = "invited_by_refcode";
    // On the device, from before a claim is sent until the frame that pays it or hears it refused: the server grants
    // each once, so an answer that a quit lost is asked for again at the next start.
    static constexpr const char* INVITE_CLAIM_NOTE_KEY = "invite_claim_noted";
    static constexpr const char* REFERRAL_CLAIM_NOTE_KEY = "referral_claim_noted";
    // In the synced save: the invitees and the referral code already paid on any device of the account, since the
    // server answers a repeated claim with the same yes.
    static constexpr const char* INVITE_PAID_KEY = "invite_paid";
    static constexpr const char* REFERRAL_PAID_KEY = "referral_paid";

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

    // Notes the friends' ids or the typed code of a claim about to be sent.
    static void NoteInviteClaim(const std::string& listInvited);
    static void NoteReferralClaim(const std::string& code);
    static void DropInviteClaim();
    static void DropReferralClaim();
    // The rewards of the friends that the server granted, or of a referral code, paid in this frame with their note
    // dropped; empty when no claim was noted, which a second answer to one claim finds.
    static GameRewards PayInviteClaim(const std::vector<int>& granted);
    static GameRewards PayReferralClaim(const std::vector<GameRewardItem>& items);
    // Asks again for each claim noted and neither paid nor refused.
    static void ResumeNotedClaims();
    static void Reset();

    static inline std::shared_ptr<MemberData> userInviteMe;
    static inline std::vector<int> listInvitedIds;
    static inline bool hasShowInviteNotice = false;
    static inline int countMapInviteNotice = 0;
    static inline const engine::FreshStart::Keep atLaunch{userInviteMe, listInvitedIds, hasShowInviteNotice,
                                                          countMapInviteNotice};
};
