/*
 * Keeps two maps in step: a session's entry names its rooms, and a room lists its sessions, so a
 * push finds its receivers directly and a departing session can be struck from its rooms. A
 * session is added first and may then be bound to a player. It stays in the peer map until Remove,
 * even after its closer has run. Server-side endings all pass through End. Public calls that take
 * an unknown id do nothing or report nothing.
 */
#include "devserver/sockets.h"

#include <fmt/format.h>

#include <algorithm>

namespace devserver {

using namespace engine;

Sockets::Id Sockets::Add(Sender sender, Closer close) {
    // Ids start at 1 and are not reused, so an id kept after Remove cannot reach a later session.
    peers_[++next_] = {std::move(sender), std::move(close), std::nullopt, {}};
    return next_;
}

void Sockets::Remove(Id id) {
    const auto peer = peers_.find(id);
    if (peer == peers_.end()) return;
    for (const std::string& room : peer->second.rooms) {
        auto& members = rooms_[room];
        members.erase(id);
        if (members.empty()) rooms_.erase(room);
    }
    peers_.erase(peer);
}

void Sockets::Bind(Id id, const Session& player) {
    const auto peer = peers_.find(id);
    if (peer == peers_.end()) return;
    peer->second.player = player;
    // Binding the same session again takes a new number, so it then counts as the newest.
    peer->second.signedIn = ++signIns_;
    std::vector<std::pair<std::uint64_t, Id>> others;
    for (const auto& [other, each] : peers_) {
        if (other != id && each.player && each.player->accountId == player.accountId) {
            others.emplace_back(each.signedIn, other);
        }
    }
    if (others.size() < kPerAccount) return;
    std::ranges::sort(others);
    // The list leaves out the session just bound, so three of the others may stay. With five
    // others the loop ends indexes 0 and 1, and the remaining three plus this one make four.
    for (size_t oldest = 0; oldest + kPerAccount <= others.size(); ++oldest) End(others[oldest].second);
}

void Sockets::Unbind(Id id) {
    const auto peer = peers_.find(id);
    if (peer == peers_.end()) return;
    peer->second.player.reset();
    // Leave erases from the peer's own room set, so the loop walks a copy.
    for (const std::string& room : std::set(peer->second.rooms)) Leave(id, room);
}

void Sockets::Disconnect(std::int64_t accountId) {
    DisconnectWhere([accountId](const Session& player) { return player.accountId == accountId; });
}

void Sockets::Disconnect(const Session& ended) {
    DisconnectWhere([&ended](const Session& player) {
        return player.accountId == ended.accountId && player.deviceId == ended.deviceId;
    });
}

void Sockets::DisconnectWhere(const std::function<bool(const Session&)>& signedInWith) {
    std::vector<Id> ending;
    for (const auto& [id, peer] : peers_) {
        if (peer.player && signedInWith(*peer.player)) ending.push_back(id);
    }
    // Closers run only after the walk over peers_ is done, so one that changes the map cannot
    // upset the iteration.
    for (const Id id : ending) End(id);
}

void Sockets::End(Id id) {
    // Unbinding comes first, so the session gets no more room or player pushes while it closes and
    // no longer counts towards its account's bound. The id must still be in peers_, or at()
    // throws.
    Unbind(id);
    if (const Closer& close = peers_.at(id).close) close();
}

std::optional<Session> Sockets::PlayerOf(Id id) const {
    const auto peer = peers_.find(id);
    return peer == peers_.end() ? std::nullopt : peer->second.player;
}

void Sockets::Join(Id id, const std::string& room) {
    const auto peer = peers_.find(id);
    if (peer == peers_.end()) return;
    peer->second.rooms.insert(room);
    rooms_[room].insert(id);
}

void Sockets::Leave(Id id, const std::string& room) {
    const auto peer = peers_.find(id);
    if (peer == peers_.end()) return;
    peer->second.rooms.erase(room);
    if (const auto members = rooms_.find(room); members != rooms_.end()) {
        members->second.erase(id);
        if (members->second.empty()) rooms_.erase(members);
    }
}

bool Sockets::IsIn(Id id, const std::string& room) const {
    const auto members = rooms_.find(room);
    return members != rooms_.end() && members->second.contains(id);
}

size_t Sockets::CountIn(const std::string& room) const {
    const auto members = rooms_.find(room);
    return members == rooms_.end() ? 0 : members->second.size();
}

void Sockets::LeaveAll(std::int64_t accountId, const std::string& room) {
    std::vector<Id> leaving;
    for (const auto& [id, peer] : peers_) {
        if (peer.player && peer.player->accountId == accountId) leaving.push_back(id);
    }
    for (const Id id : leaving) Leave(id, room);
}

void Sockets::ToRoom(const std::string& room, std::string_view event, const Json& payload) {
    const auto members = rooms_.find(room);
    if (members == rooms_.end()) return;
    const auto packet = std::make_shared<const std::string>(EventPacket(event, payload));
    // Remove clears a session from its rooms before dropping its peer, so a member id has an entry
    // here.
    for (const Id id : members->second) peers_.at(id).send(packet);
}

void Sockets::ToPlayer(std::int64_t accountId, std::string_view event, const Json& payload) {
    std::shared_ptr<const std::string> packet;
    for (const auto& [id, peer] : peers_) {
        if (!peer.player || peer.player->accountId != accountId) continue;
        // Written at the first match and shared after that, so a player without sessions costs no
        // serialization.
        if (!packet) packet = std::make_shared<const std::string>(EventPacket(event, payload));
        peer.send(packet);
    }
}

void Sockets::ToSession(Id id, std::string_view event, const Json& payload) {
    if (const auto peer = peers_.find(id); peer != peers_.end()) {
        peer->second.send(std::make_shared<const std::string>(EventPacket(event, payload)));
    }
}

std::string Sockets::EventPacket(std::string_view event, const Json& payload) {
    // 4 is the Engine.IO message type and 2 the Socket.IO event type. The name goes through Json
    // for its quotes and escapes: event chat with payload {"a":1} gives 42["chat",{"a":1}].
    return fmt::format("42[{},{}]", Json(std::string(event)).Write(), payload.Write());
}

std::string TeamRoom(std::int64_t teamId) {
    return fmt::format("team:{}", teamId);
}

}  // namespace devserver
