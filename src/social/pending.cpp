// Mail, invites, friends and profiles are not built yet: they stay locked, and nothing is fetched or due.

#include "social/invites/invite_claim_controller.h"
#include "social/invites/invite_manager.h"
#include "social/invites/invite_notice_controller.h"
#include "social/profile/api_user_trophy_manager.h"
#include "social/profile/profile_controller.h"
#include "social/profile/profile_manager.h"


std::string InviteManager::GetMyShortLink() {
    return {};
}
bool InviteManager::IsEnable() {
    return false;
}
bool InviteManager::CanShowInviteNotice() {
    return false;
}
bool InviteManager::CanShowInviteClaim() {
    return false;
}
void InviteManager::FetchInviteClaimData() {}
void InviteManager::FetchInviteMeData() {}
void InviteManager::IncreaseMapCount(const std::string&) {}
void InviteManager::NeedCreateAndSaveInviteLink() {}
void InviteManager::SetInvitedByRefCode(const std::string&) {}
void InviteManager::SendAPIInviteSetInviteMe() {}

COMPONENT_FIELDS(InviteNoticeController);
void InviteNoticeController::Init(const std::shared_ptr<MemberData>&) {}

COMPONENT_FIELDS(InviteClaimController);
void InviteClaimController::Init(const std::vector<int>&) {}

bool ProfileManager::IsUserChangedName() {
    return false;
}
bool ProfileManager::NeedShowChangeProfile2() {
    return false;
}
void ProfileManager::SetHaveShowPopup(bool) {}
void ProfileManager::PushProfileData(const std::string&, int, const std::string&, const Action&,
                                     const Action& onError) {
    onError();
}
void ProfileManager::NeedCheckAndDoRetryPush() {}

COMPONENT_FIELDS(ProfileController);
void ProfileController::LockUi() {}
void ProfileController::SetAutoPopup() {}
int ProfileController::ChangedNameCount() {
    return 0;
}

void APIUserTrophyManager::GetPlayerTrophy(const Action&, const Action&) {}
