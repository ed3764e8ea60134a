#pragma once

#include "engine/engine.h"
#include "engine/net/socket_client.h"
#include "foundation/singletons/singleton_persistent.h"
#include "server/socket/game_socket.h"

struct SocialSticker;

// The team's talk on the live channel to the server: its chat, help requests and notices. What concerns a team is not
// sent while the player has none.
class GameSocketManager : public SingletonPersistent<GameSocketManager> {
    COMPONENT(GameSocketManager, SingletonPersistent<GameSocketManager>);

    void InitSocket();
    void CloseSocket();
    bool IsConnected() const { return socialSocket.IsConnected(); }
    // Tells the server that the player is leaving; the connection stays.
    void DisconnectSocket();
    void ShutDownAllEvents();
    void NeedJoinOrLeaveTopic();

    void EmitTeamJoinTopic();
    void EmitTeamLeaveTopic();
    void EmitTeamGetCurrentMsg();
    void EmitGetUserRequestTime();

    void SendChatMsg(const std::string& text);
    void SendStickerMsg(const SocialSticker& sticker, int categoryId);
    void ChatSendMessage(int teamId, const std::string& text);

    void SendRequestCoin(int restId);
    void SendRequestHearts();
    void SendRequestBoost(int boostId);
    void AcceptRequestCoin(int requestId);
    void AcceptRequestHeart(int requestId);
    void AcceptRequestBoost(int requestId);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void SendHandshake();
    void OnHandshakeResult(const SocketClient::Arguments& arguments);
    void SubscribeSocialEvent();
    void UnsubscribeSocialEvent();
    void EmitSocket(std::string_view event, const Json& payload);
    void EmitForTeam(std::string_view event, const Json& fields = {});

    GameSocket socialSocket;
};
