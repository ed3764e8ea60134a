#pragma once

#include "engine/engine.h"
#include "social/mail/email_data.h"
#include "social/teams/team_data.h"

// The rules of team invitations and reminders.
class SocialHelper {
public:
    static bool CanAutoPopupInvite();
    static void CountLevelWinAutoPopupInvite();
    static void ResetLevelWinAutoPopupInvite();
    static void CheckSetDateUnLockSocial();
    static void CheckPushNotificationJoinTeam();
    static void ResetChatNewMessage();
    static std::vector<std::shared_ptr<TeamData>> GetInviteTeamMergeToEmail();
    // The one mail that stands for all the invitations; null when there are none.
    static std::shared_ptr<EmailData> CreateEmailDataFromInviteTeam(
        const std::vector<std::shared_ptr<TeamData>>& invitations);

    static inline bool autoPopupInviteCalled = false;
};
