#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "devserver/store/accounts.h"
#include "engine/core/json.h"

namespace devserver {

/// The open socket sessions, the player bound to each at its handshake, and the rooms they are in. Handlers push
/// through it; it is guarded by the dispatcher's mutex like the store, and a session's sender may be called from any
/// thread.
class Sockets {
public:
    using Id = std::uint64_t;
    /// Queues one whole packet for the peer, in order.
    using Sender = std::function<void(std::shared_ptr<const std::string> packet)>;
    /// Ends the session from the server's side.
    using Closer = std::function<void()>;

    /// The sessions that one account may have signed in at once: the game opens one and, on a reconnect, the next
    /// while the server may still hold the last until its ping fails; and a player may play on two devices.
    static constexpr size_t kPerAccount = 4;

    Id Add(Sender sender, Closer close = {});
    void Remove(Id id);
    /// The newest wins: past the account's bound, its session signed in the longest ago is ended.
    void Bind(Id id, const Session& player);
    /// Forgets the session's player and takes it out of every room.
    void Unbind(Id id);
    /// Ends every session of the player, as when the account is deleted.
    void Disconnect(std::int64_t accountId);
    /// Ends the sessions signed in with that device's session of the player, as when it logs out: a socket must not
    /// outlive the login that opened it.
    void Disconnect(const Session& ended);
    std::optional<Session> PlayerOf(Id id) const;

    void Join(Id id, const std::string& room);
    void Leave(Id id, const std::string& room);
    bool IsIn(Id id, const std::string& room) const;
    size_t CountIn(const std::string& room) const;
    /// Takes every session of the player out of the room, as when the player leaves a team.
    void LeaveAll(std::int64_t accountId, const std::string& room);

    /// Sends the event to every session in the room; the packet is written once, whatever their number.
    void ToRoom(const std::string& room, std::string_view event, const engine::Json& payload);
    void ToPlayer(std::int64_t accountId, std::string_view event, const engine::Json& payload);
    void ToSession(Id id, std::string_view event, const engine::Json& payload);

    /// "42[<event>,<payload>]".
    static std::string EventPacket(std::string_view event, const engine::Json& payload);

private:
    struct Peer {
        Sender send;
        Closer close;
        std::optional<Session> player;
        std::set<std::string> rooms;
        /// The order of the sign-ins.
        std::uint64_t signedIn = 0;
    };

    void DisconnectWhere(const std::function<bool(const Session&)>& signedInWith);
    void End(Id id);

    Id next_ = 0;
    std::uint64_t signIns_ = 0;
    std::map<Id, Peer> peers_;
    std::map<std::string, std::set<Id>> rooms_;
};

/// The room of a team's chat and pushes.
std::string TeamRoom(std::int64_t teamId);

}  // namespace devserver
