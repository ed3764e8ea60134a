#pragma once

#include <optional>
#include <vector>

#include "devserver/store/database.h"
#include "engine/core/json.h"

namespace devserver {

struct Team {
    std::int64_t id = 0;
    std::string name;
    std::string description;
    int type = 0;
    int avatarId = 0;
    int requireStar = 0;
    std::int64_t ownerId = 0;
    int leagueId = 0;
    int score = 0;
    int helpHeart = 0;
    int helpBoost = 0;
    int helpCoin = 0;
    std::string country;
};

struct Member {
    std::int64_t accountId = 0;
    std::int64_t teamId = 0;
    int role = 0;
    int heartPoint = 0;
    int boostPoint = 0;
    int coinPoint = 0;
};

/// One line of a team's chat: a text, a sticker, a request for help or to join, or a notice.
struct Line {
    std::int64_t requestId = 0;
    std::int64_t teamId = 0;
    int kind = 0;
    std::int64_t senderId = 0;
    std::string fullName;
    int avatarId = 0;
    std::string avatarUrl;
    std::string msg;
    int stickerId = 0;
    int stickerCategory = 0;
    int objectType = 0;
    std::string timeRequest;
    std::string timeExpired;
    /// The ids, as texts, of those who have answered.
    std::vector<std::string> acceptedUsers;
    std::string dataExt;
};

/// What a player is to teams beyond the account: the badge-like avatar they chose, and the stars of their last save.
struct Profile {
    int avatarId = 0;
    int stars = 0;
};

/// Teams, their members, join requests, invitations, chat lines and the players' waits between requests for help.
class Teams {
public:
    explicit Teams(Database& database);

    std::optional<Team> Find(std::int64_t id);
    /// Names are unique without regard to case.
    std::optional<Team> FindByName(const std::string& name);
    Team Create(Team team);
    void Update(const Team& team);
    /// Takes the members, requests, invitations and lines along.
    void Dissolve(std::int64_t id);
    /// Teams whose name holds the text as it stands: % and _ match only themselves.
    std::vector<Team> Search(const std::string& text, int page, int pageSize);
    /// By score, then by id; of one country when it is not empty.
    std::vector<Team> Top(int page, int pageSize, const std::string& country = {});
    /// Teams with room for one more, that a player without a team might like.
    std::vector<Team> Suggested(int stars, int count);
    std::vector<Team> All();

    std::optional<Member> MemberOf(std::int64_t accountId);
    std::vector<Member> Members(std::int64_t teamId);
    int CountMembers(std::int64_t teamId);
    int CountModerators(std::int64_t teamId);
    void AddMember(std::int64_t teamId, std::int64_t accountId, int role = 0);
    void RemoveMember(std::int64_t accountId);
    void SetRole(std::int64_t accountId, int role);
    /// Adds to the member's and the team's help totals; kind is the line's.
    void CountHelp(std::int64_t accountId, int kind);

    /// The closed team that the player has asked to join, if any.
    std::optional<std::int64_t> RequestedTeam(std::int64_t accountId);
    void AddJoinRequest(std::int64_t teamId, std::int64_t accountId);
    void DropJoinRequest(std::int64_t accountId);
    std::vector<std::int64_t> JoinRequests(std::int64_t teamId);

    void Invite(std::int64_t teamId, std::int64_t inviterId, std::int64_t inviteeId, const std::string& msg);
    /// The teams that invited the player, newest first, with the message of each.
    std::vector<std::pair<Team, std::string>> InvitationsOf(std::int64_t accountId);
    std::vector<std::int64_t> Invited(std::int64_t teamId);

    Line AddLine(Line line);
    std::optional<Line> FindLine(std::int64_t requestId);
    void UpdateLine(const Line& line);
    void RemoveLine(std::int64_t requestId);
    /// The latest lines of the team, oldest first.
    std::vector<Line> RecentLines(std::int64_t teamId, int count);
    /// The open join request line of the player in the team, if any.
    std::optional<Line> JoinRequestLine(std::int64_t teamId, std::int64_t accountId);
    /// The player's requests for lives, boosters and coins, in every team.
    std::vector<Line> HelpRequestsOf(std::int64_t accountId);
    /// Every line that the player sent or that tells of them, in every team.
    std::vector<Line> LinesOf(std::int64_t accountId);
    /// Every line whose answers or claims name the player, in every team.
    std::vector<Line> LinesAnsweredBy(std::int64_t accountId);

    /// When the player may next ask for help of a kind; empty when they may now.
    std::string NextRequestTime(std::int64_t accountId, int kind);
    void SetNextRequestTime(std::int64_t accountId, int kind, const std::string& time);

    Profile ProfileOf(std::int64_t accountId);
    void SetAvatar(std::int64_t accountId, int avatarId);
    void SetStars(std::int64_t accountId, int stars);

private:
    Database& database_;
};

}  // namespace devserver
