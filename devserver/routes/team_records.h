#pragma once

#include "devserver/sockets.h"
#include "devserver/store/store.h"
#include "engine/core/json.h"

namespace devserver {

/// The team server's rules. They match the game's team table, which shows the same waits and sizes.
struct TeamRules {
    int capacity = 50;
    int moderators = 2;
    int pageSize = 10;
    int recentLines = 100;
    int nameCharacters = 20;
    int descriptionCharacters = 150;
    int chatCharacters = 300;
    int invitationCharacters = 150;
    int heartWaitSeconds = 3600;
    int coinWaitSeconds = 3600;
    int boostWaitSeconds = 3600;
    /// The game greys its chat's send button for so long after each of the player's own text lines.
    int chatWaitSeconds = 5;
    /// Between two stickers. Each is picked in a window of its own, whose opening and closing take longer.
    int stickerWaitSeconds = 1;
    /// Watching an advert cuts a wait by this much.
    int adCutSeconds = 900;
    /// How long a request for help stays open.
    int requestHours = 24;
    int heartAnswers = 3;
    int coinAnswers = 3;
    int boostAnswers = 1;
    int coinsPerAnswer = 200;
    /// Rows of the game's team avatar table.
    int avatars = 13;
};

const TeamRules& Rules();
void SetRules(const TeamRules& rules);

// The kinds of chat line, as the game numbers them.
enum LineKind : int {
    kChat = -1,
    kHeart = 0,
    kBoost = 1,
    kGreen = 2,
    kYellow = 3,
    kRed = 4,
    kRequestJoin = 5,
    kMemberJoin = 6,
    kMemberLeft = 7,
    kNewRestaurant = 8,
    kUpgradeFull = 9,
    kModeratorChange = 10,
    kCoin = 11,
    kEventNotice = 12,
};

constexpr int kModerator = 1;
constexpr int kJoined = 0;
constexpr int kWaiting = 1;

/// The team as the player sees it: their relation to it and their role in it.
engine::Json TeamJson(Store& store, const Team& team, std::int64_t viewerId);
/// The team as an invitation shows it.
engine::Json InvitationJson(Store& store, const Team& team, std::int64_t viewerId, const std::string& msg);
engine::Json MemberJson(Store& store, std::int64_t accountId);
engine::Json LineJson(const Line& line);
/// {team_info, mem}, as texts, relative to the viewer; {} when there is no team.
engine::Json TeamWithMembers(Store& store, const std::optional<Team>& team, std::int64_t viewerId);

/// The stars of the player's last synced save; bots keep theirs in their profile.
int StarsOf(Store& store, std::int64_t accountId);
/// A picture address that a peer may be shown: only this server's own, never another host's.
std::string SafeAvatarUrl(const std::string& url);
/// "http://127.0.0.1:<port>", once the server listens.
void SetOwnOrigin(std::string origin);
bool IsBotAccount(const Account& account);

/// What a notice of a member's coming or going says, as the game shows a notice's text as it is sent.
std::string MemberNotice(int kind, const std::string& name);
/// The line as the team sees it, stored and with the sender's own name and picture. A member's coming or going says so
/// when no text is given.
Line NoticeLine(Store& store, std::int64_t teamId, int kind, std::int64_t aboutId, const std::string& msg = {});
std::string TimeAfter(double seconds);

/// Takes the player out of their team, if any, as leaving it does: the line is posted, the owner's leaving hands the
/// team to a moderator or else to the longest member, and the last one out dissolves it.
void LeaveTeam(Store& store, Sockets& sockets, std::int64_t accountId);
/// Drops the player's pending request to join a closed team, and its line.
void WithdrawJoinRequest(Store& store, Sockets& sockets, std::int64_t accountId);

}  // namespace devserver
