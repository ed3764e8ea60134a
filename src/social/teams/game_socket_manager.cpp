/*
 * Keeps the live connection matched to the logged-in account and the current team. A successful
 * login opens the socket, connecting sends a handshake, and only a successful answer to that
 * subscribes the team events and joins the team's topic. Logins, logouts, data choices and team
 * changes arrive through EventManager. Help requests and the chat lines of the current team go out
 * through EmitForTeam, which adds the team id or drops the message when there is no team.
 */
#include "social/teams/game_socket_manager.h"

#include "data/save/data_manager.h"
#include "data/save/data_social.h"
#include "foundation/events/event_manager.h"
#include "platform/device.h"
#include "server/api/api_result_base.h"
#include "server/login/data_login_utils.h"
#include "social/chat/table_social_sticker.h"
#include "social/teams/game_socket_result_base.h"
#include "social/teams/social_manager.h"

COMPONENT_FIELDS(GameSocketManager);

namespace {

constexpr int kChatLineRequestType = -1;

// Null both without a SocialManager and without a team, so callers need a single check.
std::shared_ptr<TeamData> CurrentTeam() {
    return SocialManager::IsInstanced() ? SocialManager::Instance()->m_teamData : nullptr;
}

std::shared_ptr<TeamData> PreviousTeam() {
    return SocialManager::IsInstanced() ? SocialManager::Instance()->prevTeamData : nullptr;
}

bool IsJoined(const std::shared_ptr<TeamData>& team) {
    return team && team->join_status == JOIN_TEAM_STATUS::JOINED;
}

Json Identity(const std::string& userName) {
    return {{"login_type", DataLoginUtils::SyncLoginType()},
            {"username", userName},
            {"user_id", DataLoginUtils::SyncUserId()},
            {"device_id", DataLoginUtils::GetDeviceID()}};
}

Json ChatAuthor() {
    return {{"request_type", kChatLineRequestType},
            {"user_id", DataLoginUtils::SyncUserId()},
            {"fullname", DataLoginUtils::SyncFullName()},
            {"avatar_id", DataManager::GetDataModel().social->avatarId()},
            {"avatar_url", DataManager::GetDataModel().social->avatarUrl()}};
}

}  // namespace

void GameSocketManager::Start() {
    const Action leave = [this] {
        DisconnectSocket();
        ShutDownAllEvents();
    };
    EventManager::onAfterLoginEvent.Add(this, [this](const std::shared_ptr<APIResultBase>& result, bool) {
        if (!result || !result->IsSucessRequest()) return;
        socialSocket.AllowRenewal();
        InitSocket();
    });
    EventManager::onBeforeLoginEvent.Add(this, &GameSocketManager::DisconnectSocket);
    EventManager::onBeforeChooseDataEvent.Add(this, leave);
    EventManager::onAfterChooseDataEvent.Add(this, &GameSocketManager::InitSocket);
    // The socket speaks as the account that opened it: after a logout it waits for the next login, which opens it as
    // the new one.
    EventManager::onLogoutEvent.Add(this, [this, leave] {
        // The goodbye has to go out while the socket is still open, so closing comes second.
        leave();
        CloseSocket();
    });
    // The event's arguments are ignored: both teams are read from SocialManager, which must
    // already hold the new state when the event is raised.
    EventManager::onTeamDataEvent.Add(this, [this](const auto&, const auto&) { NeedJoinOrLeaveTopic(); });
}

void GameSocketManager::OnDestroy() {
    CloseSocket();
}

void GameSocketManager::InitSocket() {
    // Starting from a closed socket lets this be called again at any time, after a login, a data
    // choice or from the callback below, without leaving an older connection behind.
    CloseSocket();
    if (!socialSocket.Create([this] { SendHandshake(); }, Bind([this] { InitSocket(); }))) return;
    // Attached between Create and Open, so the handshake's answer cannot arrive before its
    // listener.
    socialSocket.On("user_connect_socket_result",
                    [this](const SocketClient::Arguments& arguments) { OnHandshakeResult(arguments); });
    socialSocket.Open();
}

void GameSocketManager::CloseSocket() {
    socialSocket.Close();
}

void GameSocketManager::DisconnectSocket() {
    // A player known to have no team sends no goodbye. Without a SocialManager the team is
    // unknown, and the message is sent anyway.
    if (SocialManager::IsInstanced() && !CurrentTeam()) return;
    EmitSocket("user_disconnect_socket", Identity(DataLoginUtils::SyncUserName()));
}

void GameSocketManager::ShutDownAllEvents() {
    socialSocket.OffAll();
}

void GameSocketManager::SendHandshake() {
    const platform::DeviceInfo& device = platform::Device::Get().Info();
    Json payload = Identity(DataLoginUtils::GetUserName());
    payload["client_type"] = device.platformName;
    payload["client_version"] = device.appVersion;
    EmitSocket("user_connect_socket", payload);
}

void GameSocketManager::OnHandshakeResult(const SocketClient::Arguments& arguments) {
    if (!GameSocketResultBase(arguments).IsSuccess()) return;
    // Should the handshake succeed again on the same socket, dropping the handlers before adding
    // them keeps a single set.
    UnsubscribeSocialEvent();
    SubscribeSocialEvent();
    NeedJoinOrLeaveTopic();
}

// Going from team 12 to team 30 joins 30 and then leaves 12. With equal ids the leave is skipped,
// as it would undo the join just sent. With no current team only the leave goes out.
void GameSocketManager::NeedJoinOrLeaveTopic() {
    const auto current = CurrentTeam();
    const auto previous = PreviousTeam();
    if (IsJoined(current)) EmitTeamJoinTopic();
    if (IsJoined(previous) && (!current || current->id != previous->id)) EmitTeamLeaveTopic();
}

void GameSocketManager::EmitSocket(std::string_view event, const Json& payload) {
    socialSocket.Emit(event, payload);
}

void GameSocketManager::EmitForTeam(std::string_view event, const Json& fields) {
    const auto team = CurrentTeam();
    if (!team) return;
    Json payload = {{"team_id", team->id}};
    // The caller's fields are written over the payload, so one named team_id would replace the
    // current team's id.
    for (const auto& [name, value] : fields.Members()) payload[name] = value;
    EmitSocket(event, payload);
}

void GameSocketManager::EmitTeamJoinTopic() {
    EmitForTeam("team_join_topic");
}

void GameSocketManager::EmitTeamLeaveTopic() {
    // The team being left is no longer the current one, so its id comes from prevTeamData and
    // EmitForTeam cannot be used.
    if (const auto previous = PreviousTeam()) EmitSocket("team_leave_topic", {{"team_id", previous->id}});
}

void GameSocketManager::EmitTeamGetCurrentMsg() {
    EmitForTeam("team_get_current_message");
}

void GameSocketManager::EmitGetUserRequestTime() {
    EmitForTeam("team_user_request_time");
}

void GameSocketManager::SendChatMsg(const std::string& text) {
    Json line = ChatAuthor();
    line["msg"] = text;
    EmitForTeam("team_chat_send_message", line);
}

// A sticker travels on the same event as typed text, with its resource in the msg field and its
// two ids beside it.
void GameSocketManager::SendStickerMsg(const SocialSticker& sticker, int categoryId) {
    Json line = ChatAuthor();
    line["sticker_id"] = sticker.id;
    line["sticker_cate"] = categoryId;
    line["msg"] = sticker.resource;
    EmitForTeam("team_chat_send_message", line);
}

// The caller names the team here, so the line is sent with that id whatever team the player is in.
void GameSocketManager::ChatSendMessage(int teamId, const std::string& text) {
    EmitSocket("team_chat_send_message", {{"team_id", teamId},
                                          {"user_id", DataLoginUtils::SyncUserId()},
                                          {"user_avatar_id", 1},
                                          {"user_avatar_url", ""},
                                          {"msg", text}});
}

void GameSocketManager::SendRequestCoin(int restId) {
    EmitForTeam("team_send_request_coin", {{"rest_id", restId}});
}

void GameSocketManager::SendRequestHearts() {
    EmitForTeam("team_send_request_heart");
}

void GameSocketManager::SendRequestBoost(int boostId) {
    EmitForTeam("team_send_request_boost", {{"boost_id", boostId}});
}

// The three accepts send just the request's id and the team's, with neither the helper nor an
// amount.
void GameSocketManager::AcceptRequestCoin(int requestId) {
    EmitForTeam("team_accept_request_coin", {{"request_id", requestId}});
}

void GameSocketManager::AcceptRequestHeart(int requestId) {
    EmitForTeam("team_accept_request_heart", {{"request_id", requestId}});
}

void GameSocketManager::AcceptRequestBoost(int requestId) {
    EmitForTeam("team_accept_request_boost", {{"request_id", requestId}});
}
