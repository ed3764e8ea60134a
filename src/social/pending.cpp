// Mail, invites, friends and profiles are not built yet: they stay locked, and nothing is fetched or due.

#include "social/profile/profile_controller.h"
#include "social/profile/profile_manager.h"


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
