#pragma once

#include "engine/core/fresh_start.h"
#include "engine/engine.h"
#include "social/chat/message_data.h"
#include "social/chat/message_type.h"
#include "social/mail/email_data.h"
#include "social/teams/member_data.h"
#include "social/teams/team_data.h"

// The team rules that many screens share: roles, answerable help requests, the invitation prompts, and the chat
// lines that the client holds.
class SocialHelper {
public:
    static constexpr const char* INVITE_POPUP_SHOW_DATE_KEY = "sc_invite_d";
    static constexpr const char* UNLOCK_SOCIAL_DATE_KEY = "sc_unlock_d";
    static constexpr const char* COUNT_GAME_WIN_AUTO_POPUP = "sc_ivtcw";
    static constexpr const char* LAST_SEEN_MSG_KEY = "SetLastSeenMsgOfFriend";
    static constexpr const char* READ_TEAM_PROMPT_EMAIL_KEY = "read_team_prompt_email";

    static bool HasJoinTeam();
    static bool IsLeader();
    static bool IsModerator();
    static bool IsLeaderOrModerator();
    static int CountAllModerator(const std::vector<std::shared_ptr<MemberData>>* members);

    // Lines of others for lives or coins that the player can still answer.
    static int GetMessageRequestCount();
    // The player has an open request of that kind.
    static bool HasAnyInCompleteRequest(const std::vector<std::shared_ptr<MessageData>>& list, MESSAGE_TYPE type);

    static bool CanAutoPopupInvite();
    static void CountLevelWinAutoPopupInvite();
    static void ResetLevelWinAutoPopupInvite();
    static int GetLevelWinAutoPopupInvite();
    static void CheckSetDateUnLockSocial();
    static void CheckPushNotificationJoinTeam();
    // Empty when the player may not be offered invitations.
    static std::vector<std::shared_ptr<TeamData>> GetInviteTeamMergeToEmail();
    // The one mail that stands for all the invitations; null when there are none.
    static std::shared_ptr<EmailData> CreateEmailDataFromInviteTeam(
        const std::vector<std::shared_ptr<TeamData>>& invitations);

    // The chat as the client knows it, and the lines of others since the team button last opened it.
    static std::vector<std::shared_ptr<MessageData>>& listCurrentChatMessage() { return currentChat; }
    static std::vector<std::shared_ptr<MessageData>>& listChatNewMessage() { return newChat; }
    static void SetChatCurrentMsg(const std::vector<std::shared_ptr<MessageData>>& list);
    static void ResetChatCurrentMsg();
    // Replaces the line of the same request id in place, or appends.
    static void AddToListCurrentMsg(const std::shared_ptr<MessageData>& line);
    // The player's own lines are left out.
    static void AddToListChatNewMessage(const std::shared_ptr<MessageData>& line);
    // Only the first batch of a run counts.
    static void SetListChatNewMessage(const std::vector<std::shared_ptr<MessageData>>& list);
    static void ResetChatNewMessage();
    // The request id of the newest line from another player; -1 when there is none.
    static int GetLastSeenMsgOfFriend(const std::vector<std::shared_ptr<MessageData>>& list);
    static int GetSavedLastSeenMsgOfFriend();
    static void SetLastSeenMsgOfFriend();
    static bool HasNewMessage();

    static inline bool autoPopupInviteCalled = false;

private:
    static inline std::vector<std::shared_ptr<MessageData>> currentChat;
    static inline std::vector<std::shared_ptr<MessageData>> newChat;
    static inline bool setChatMessage = false;
    static inline const engine::FreshStart::Keep atLaunch{autoPopupInviteCalled, currentChat, newChat, setChatMessage};
};
