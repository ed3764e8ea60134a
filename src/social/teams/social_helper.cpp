/*
 * Answers questions about the player's team role, open help requests, invitation prompts and
 * unread chat. Team state is read from SocialManager and the limits from the social table, while
 * prompt dates, win counts and the last seen line are kept in saved data. The chat functions
 * maintain two static lists, the current chat and the newly arrived lines, which the request count
 * and the unread check read. The invitation functions share GetInviteTeamMergeToEmail as their
 * gate, so a player who has joined a team gets no prompt.
 */
#include "social/teams/social_helper.h"

#include "data/config/game_config_manager.h"
#include "data/save/data_common.h"
#include "data/save/data_manager.h"
#include "data/save/data_utils.h"
#include "foundation/time/date_time_utils.h"
#include "server/login/data_login_utils.h"
#include "social/teams/api.h"
#include "social/teams/social_manager.h"
#include "social/teams/table_social.h"
#include "ui/i18n/i18n_manager.h"
#include "ui/notifications/device_notification.h"

namespace {

DataManagerBase& Common() {
    return *DataManager::GetDataModel().common;
}

const TableSocial& Table() {
    return *GameConfigManager::Instance()->tableSocial;
}

int MyId() {
    return DataLoginUtils::SyncUserId();
}

// A stored "yyyy/MM/dd", as local midnight; nothing when it is empty or unreadable.
std::optional<DateTime> StoredDate(const char* key) {
    const std::string text = Common().GetString(key);
    DateTime date;
    if (text.empty() || !DateTimeUtils::TryParseExactShortDateFormat(text, date)) return std::nullopt;
    return date;
}

double DaysSince(DateTime date) {
    // Counts from midnight of the stored day and keeps the fraction: a date of 2 March gives 2.75
    // on 4 March at 18:00, so a two-day wait ends as 4 March begins.
    return (DateTime::Now() - date.Date()).TotalDays();
}

int AnswerLimit(MESSAGE_TYPE type) {
    // Every type but COIN gets the heart limit, so callers narrow the type to hearts or coins
    // where that matters.
    return type == MESSAGE_TYPE::COIN ? Table().helpCoinTimes : Table().helpHeartTimes;
}

bool IsTeamless() {
    const auto team = SocialManager::GetMyTeamData();
    return !team || team->join_status != JOIN_TEAM_STATUS::JOINED;
}

}  // namespace

bool SocialHelper::HasJoinTeam() {
    const auto team = SocialManager::GetMyTeamData();
    return team && team->join_status == JOIN_TEAM_STATUS::JOINED;
}

bool SocialHelper::IsLeader() {
    // HasJoinTeam comes first because it rules out a null team before the owner is read.
    return HasJoinTeam() && SocialManager::GetMyTeamData()->owner_id == MyId();
}

bool SocialHelper::IsModerator() {
    return HasJoinTeam() && SocialManager::GetMyTeamData()->member_role == 1;
}

bool SocialHelper::IsLeaderOrModerator() {
    return IsLeader() || IsModerator();
}

int SocialHelper::CountAllModerator(const std::vector<std::shared_ptr<MemberData>>* members) {
    if (!members) return 0;
    return static_cast<int>(std::count_if(members->begin(), members->end(),
                                          [](const auto& member) { return member && member->member_role == 1; }));
}

int SocialHelper::GetMessageRequestCount() {
    // Kept as text because the ids of those who answered are compared as strings.
    const std::string me = Strings::ToString(MyId());
    int count = 0;
    for (const auto& line : currentChat) {
        if (!line || line->user_id == MyId()) continue;
        if (line->request_type != MESSAGE_TYPE::HEART && line->request_type != MESSAGE_TYPE::COIN) continue;
        // With a limit of 5, a request with 4 answers still counts and one with 5 does not.
        if (line->accepted_number >= AnswerLimit(line->request_type)) continue;
        const auto answered = line->ParseAcceptedUsers();
        if (std::find(answered.begin(), answered.end(), me) != answered.end()) continue;
        if (line->IsExpiredMsg()) continue;
        ++count;
    }
    return count;
}

bool SocialHelper::HasAnyInCompleteRequest(const std::vector<std::shared_ptr<MessageData>>& list, MESSAGE_TYPE type) {
    for (const auto& line : list) {
        if (!line || line->user_id != MyId() || line->request_type != type) continue;
        // One request that is neither full nor expired is enough; a full or expired one does not
        // stop the search.
        if (line->accepted_number < AnswerLimit(type) && !line->IsExpiredMsg()) return true;
    }
    return false;
}

bool SocialHelper::CanAutoPopupInvite() {
    // This is more than a question: a true result also records today as the day the prompt was
    // shown. With an interval of at least one day, a second call on the same day therefore returns
    // false.
    if (GetInviteTeamMergeToEmail().empty()) return false;
    if (Common().GetString(UNLOCK_SOCIAL_DATE_KEY).empty()) return false;
    const TableSocial& table = Table();
    // The first prompt waits for both the days since unlocking and the number of wins; later
    // prompts wait for the interval alone.
    if (Common().GetString(INVITE_POPUP_SHOW_DATE_KEY).empty()) {
        if (const auto unlocked = StoredDate(UNLOCK_SOCIAL_DATE_KEY)) {
            if (DaysSince(*unlocked) < table.auto_popup_after_unlock_day) return false;
            if (GetLevelWinAutoPopupInvite() < table.auto_popup_invite_win_count) return false;
            ResetLevelWinAutoPopupInvite();
        }
    } else if (const auto shown = StoredDate(INVITE_POPUP_SHOW_DATE_KEY)) {
        // With an interval of 3 and a prompt on 1 May, the evening of 3 May is still refused and 4
        // May is allowed.
        if (DaysSince(*shown) < table.auto_popup_interval_day) return false;
    }
    Common().SetString(INVITE_POPUP_SHOW_DATE_KEY, DateTimeUtils::ToShortDateStringExact(DateTime::Now()));
    return true;
}

void SocialHelper::CountLevelWinAutoPopupInvite() {
    const auto unlocked = StoredDate(UNLOCK_SOCIAL_DATE_KEY);
    // Wins before the waiting days are over are not counted, so the required wins must all come
    // after them.
    if (!unlocked || DaysSince(*unlocked) < Table().auto_popup_after_unlock_day) return;
    Common().SetInt(COUNT_GAME_WIN_AUTO_POPUP, GetLevelWinAutoPopupInvite() + 1);
}

void SocialHelper::ResetLevelWinAutoPopupInvite() {
    Common().SetInt(COUNT_GAME_WIN_AUTO_POPUP, 0);
}

int SocialHelper::GetLevelWinAutoPopupInvite() {
    return Common().GetInt(COUNT_GAME_WIN_AUTO_POPUP);
}

void SocialHelper::CheckSetDateUnLockSocial() {
    // The first date is kept; writing it again would restart the wait for the first prompt.
    if (!Common().GetString(UNLOCK_SOCIAL_DATE_KEY).empty()) return;
    Common().SetString(UNLOCK_SOCIAL_DATE_KEY, DateTimeUtils::ToShortDateStringExact(DateTime::Now()));
}

void SocialHelper::CheckPushNotificationJoinTeam() {
    const auto invitations = GetInviteTeamMergeToEmail();
    const auto shown = StoredDate(INVITE_POPUP_SHOW_DATE_KEY);
    // Reminders are planned from the day the prompt was last shown, so nothing is scheduled before
    // a first prompt.
    if (invitations.empty() || !shown || !invitations.front()) return;
    const auto& first = *invitations.front();
    const std::string text = I18nManager::GetTextI18n("Social/join_team_prompt_notification",
                                                      {{"OWNER_NAME", first.owner_name}, {"TEAM_NAME", first.name}});
    const DateTime now = DateTime::Now();
    for (int i = 1; i <= 10; ++i) {
        // Up to ten reminders, each at 10:00 and one interval apart: a prompt on 1 May with an
        // interval of 3 gives 4 May, 7 May and so on to 31 May.
        const DateTime fire = shown->Date().AddDays(Table().auto_popup_interval_day * i).AddHours(10);
        const double seconds = (fire - now).TotalSeconds();
        // Skips a time that has passed but goes on, since later ones may still lie ahead.
        if (seconds <= 0) continue;
        DeviceNotification::SendNotification(seconds, text, "", LocalNotificationEnum::Join_Team);
    }
}

std::vector<std::shared_ptr<TeamData>> SocialHelper::GetInviteTeamMergeToEmail() {
    // The check for invitation data must precede the dereference below. The caller gets its own
    // list, though the team records in it are shared.
    if (!SocialManager::IsUnlockSocial() || !IsTeamless() || !API::HasTeamInviteData()) return {};
    return *API::currentTeamInviteData;
}

std::shared_ptr<EmailData> SocialHelper::CreateEmailDataFromInviteTeam(
    const std::vector<std::shared_ptr<TeamData>>& invitations) {
    if (invitations.empty()) return nullptr;
    auto mail = std::make_shared<EmailData>();
    mail->content =
        I18nManager::GetTextI18n("Social/email_invite_content", {{"NUM", static_cast<int>(invitations.size())}});
    mail->email_type = EMAIL_TYPE::INVITE;
    mail->sent_by = I18nManager::GetTextI18n("Social/email_invite_sender");
    mail->title = I18nManager::GetTextI18n("Social/email_invite_title");
    mail->id = -1;
    // The read state lives in saved data under one key for all invitations. Viewing the mail sets
    // it to 1, so the next mail built here starts out read.
    mail->is_read = DataUtils::GetInt(READ_TEAM_PROMPT_EMAIL_KEY, 0);
    mail->teamInviteData = invitations;
    mail->SetOnViewAction([] { DataUtils::SetInt(READ_TEAM_PROMPT_EMAIL_KEY, 1); });
    return mail;
}

void SocialHelper::SetChatCurrentMsg(const std::vector<std::shared_ptr<MessageData>>& list) {
    currentChat = list;
}

void SocialHelper::ResetChatCurrentMsg() {
    currentChat.clear();
}

void SocialHelper::AddToListCurrentMsg(const std::shared_ptr<MessageData>& line) {
    if (!line) return;
    for (auto& held : currentChat) {
        // Replacing in place keeps the line's position, which matters because
        // GetLastSeenMsgOfFriend takes the newest line from the end of the list.
        if (held && held->request_id == line->request_id) {
            held = line;
            return;
        }
    }
    currentChat.push_back(line);
}

void SocialHelper::AddToListChatNewMessage(const std::shared_ptr<MessageData>& line) {
    if (!line || line->user_id == MyId()) return;
    newChat.push_back(line);
}

void SocialHelper::SetListChatNewMessage(const std::vector<std::shared_ptr<MessageData>>& list) {
    // ResetChatNewMessage empties the list but leaves this flag set, so a later batch is still
    // ignored after a reset.
    if (setChatMessage) return;
    // Unlike AddToListChatNewMessage, this does not filter the batch; null lines and the player's
    // own are skipped when the list is searched.
    newChat.insert(newChat.end(), list.begin(), list.end());
    setChatMessage = true;
}

void SocialHelper::ResetChatNewMessage() {
    newChat.clear();
}

int SocialHelper::GetLastSeenMsgOfFriend(const std::vector<std::shared_ptr<MessageData>>& list) {
    // Searches from the back, so the list must run from oldest to newest. If the last line is the
    // player's own, the one before it is tried.
    for (auto line = list.rbegin(); line != list.rend(); ++line) {
        if (*line && (*line)->user_id != MyId()) return (*line)->request_id;
    }
    return -1;
}

int SocialHelper::GetSavedLastSeenMsgOfFriend() {
    return DataUtils::GetInt(LAST_SEEN_MSG_KEY, -1);
}

void SocialHelper::SetLastSeenMsgOfFriend() {
    // Saves -1 when the chat holds no line from another player, the same value that is read when
    // nothing was ever saved.
    DataUtils::SetInt(LAST_SEEN_MSG_KEY, GetLastSeenMsgOfFriend(currentChat));
}

// Only a line from another player can be unseen: the player's own lines alone never light the dot.
bool SocialHelper::HasNewMessage() {
    if (newChat.empty()) return false;
    const int newest = GetLastSeenMsgOfFriend(newChat);
    // Tests for a different id, not a larger one: newest 41 against saved 40 lights the dot, and
    // 41 against 41 does not.
    return newest != -1 && newest != GetSavedLastSeenMsgOfFriend();
}
