#include "server/api/api_result_base.h"
#include "server/login/data_login_utils.h"
#include "social/invites/invite_manager.h"
#include "ui/analytics/apps_flyer_manager.h"

// The invitation that the attribution brings: the inviter's code, kept unless it is the player's own.

void AppsFlyerManager::CheckInvitedByRefCode(const Json& data) {
    const std::string refCode = JsonText(data["ref_code"]);
    if (!refCode.empty() && refCode != DataLoginUtils::ReferralCode()) InviteManager::SetInvitedByRefCode(refCode);
}
