/*
 * Starts the Facebook side with the component and clears its friend data on logout.
 */
#include "server/social_platform/social_platform_manager.h"

#include "foundation/events/event_manager.h"
#include "server/login/data_login_utils.h"

COMPONENT_FIELDS(SocialPlatformManager);

void SocialPlatformManager::Start() {
    facebookManager->Init();
    EventManager::onLogoutEvent.Add(this, &SocialPlatformManager::OnLogOutEvent);
}

void SocialPlatformManager::OnLogOutEvent() {
    // The saved text, its fetch value and the live list go together, so that the next account does
    // not inherit them.
    DataLoginUtils::SetFBFriendData("");
    DataLoginUtils::SetFetchFBFriendData(0);
    facebookManager->ClearFriendDatas();
}
