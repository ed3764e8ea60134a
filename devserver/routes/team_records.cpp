/*
 * Builds the JSON records in which the game receives teams, members and chat lines, and composes
 * the notices posted to a team's chat. TeamJson is the base record, which InvitationJson extends
 * and TeamWithMembers sends along with one MemberJson for each member. The rules and the server's
 * own origin are kept in function-local statics for the whole process, so a change shows in the
 * next record built. Accounts' picture addresses go through SafeAvatarUrl on the way out, while
 * LineJson copies the address already held in the line, so it has to be filtered before the line
 * is stored, as NoticeLine does.
 */
#include "devserver/routes/team_records.h"

#include "devserver/routes/api.h"
#include "engine/core/date_time.h"
#include "engine/core/strings.h"

namespace devserver {
namespace {

using namespace engine;

std::string& OwnOrigin() {
    static std::string origin;
    return origin;
}

TeamRules& CurrentRules() {
    static TeamRules rules;
    return rules;
}

// Membership is tested before a pending request, so a member reads as joined even if a request is
// still on record. Joined is 0 here, and -1 stands for no relation at all.
int JoinStatus(Store& store, const Team& team, std::int64_t viewerId) {
    if (const auto member = store.teams.MemberOf(viewerId); member && member->teamId == team.id) return kJoined;
    if (store.teams.RequestedTeam(viewerId) == team.id) return kWaiting;
    return -1;
}

}  // namespace

const TeamRules& Rules() {
    return CurrentRules();
}

// Replaces the whole set. To change one rule, copy Rules(), edit the copy and pass it in.
void SetRules(const TeamRules& rules) {
    CurrentRules() = rules;
}

Json TeamJson(Store& store, const Team& team, std::int64_t viewerId) {
    const std::optional<Account> owner = store.accounts.Find(team.ownerId);
    const std::optional<Member> viewer = store.teams.MemberOf(viewerId);
    // A role counts only within its own team: a moderator of another team gets member_role 0 here.
    const bool inTeam = viewer && viewer->teamId == team.id;
    return {{"id", team.id},
            {"name", team.name},
            {"avatar_id", team.avatarId},
            {"avatar_url", ""},
            {"type", team.type},
            {"description", team.description},
            {"member", store.teams.CountMembers(team.id)},
            {"request", static_cast<int>(store.teams.JoinRequests(team.id).size())},
            {"score", team.score},
            {"owner_id", team.ownerId},
            {"owner_name", owner ? owner->fullName : ""},
            {"owner_avatar_id", store.teams.ProfileOf(team.ownerId).avatarId},
            {"owner_avatar_url", owner ? SafeAvatarUrl(owner->avatarUrl) : ""},
            {"total_help_boost", team.helpBoost},
            {"total_help_heart", team.helpHeart},
            {"total_help_coin", team.helpCoin},
            {"join_status", JoinStatus(store, team, viewerId)},
            {"require_star", team.requireStar},
            {"member_role", inTeam ? viewer->role : 0},
            {"league_id", team.leagueId}};
}

Json InvitationJson(Store& store, const Team& team, std::int64_t viewerId, const std::string& msg) {
    Json json = TeamJson(store, team, viewerId);
    json["msg"] = msg;
    return json;
}

// The id by which the player's sign-in knows them, without the kind of sign-in that the account keeps before it.
static std::string UserNameOf(const Account& account) {
    if (account.socialId.empty()) return account.lastDevice;
    // Only the first colon splits: "bot:a:b" gives "a:b", and an id without a colon is returned
    // whole.
    const auto colon = account.socialId.find(':');
    return colon == std::string::npos ? account.socialId : account.socialId.substr(colon + 1);
}

Json MemberJson(Store& store, std::int64_t accountId) {
    const std::optional<Account> account = store.accounts.Find(accountId);
    const std::optional<Member> member = store.teams.MemberOf(accountId);
    const Profile profile = store.teams.ProfileOf(accountId);
    const std::string url = account ? SafeAvatarUrl(account->avatarUrl) : "";
    return {{"id", accountId},
            {"name", account ? account->fullName : ""},
            {"star", StarsOf(store, accountId)},
            {"avatar_id", url.empty() ? profile.avatarId : -1},
            {"avatar_url", url},
            {"boost_point", member ? member->boostPoint : 0},
            {"heart_point", member ? member->heartPoint : 0},
            {"coin_point", member ? member->coinPoint : 0},
            {"score", 0},
            {"team_id", member ? member->teamId : 0},
            {"member_role", member ? member->role : 0},
            {"username", account ? UserNameOf(*account) : ""}};
}

Json LineJson(const Line& line) {
    // The list goes out as JSON text inside a string field, so a reader has to parse
    // accepted_users a second time.
    Json accepted = Json::MakeArray();
    for (const std::string& id : line.acceptedUsers) accepted.Append(id);
    return {{"msg", line.msg},
            {"user_id", line.senderId},
            {"fullname", line.fullName},
            {"avatar_id", line.avatarId},
            {"avatar_url", line.avatarUrl},
            {"request_id", line.requestId},
            {"object_type", line.objectType},
            {"request_type", line.kind},
            {"accepted_number", static_cast<int>(line.acceptedUsers.size())},
            {"time_request", line.timeRequest},
            {"time_expired", line.timeExpired},
            {"accepted_users", accepted.Write()},
            {"sticker_id", line.stickerId},
            {"sticker_cate", line.stickerCategory},
            {"dataExt", line.dataExt}};
}

Json TeamWithMembers(Store& store, const std::optional<Team>& team, std::int64_t viewerId) {
    if (!team) return Json::MakeObject();
    Json members = Json::MakeArray();
    for (const Member& member : store.teams.Members(team->id)) members.Append(MemberJson(store, member.accountId));
    return {{"team_info", TeamJson(store, *team, viewerId).Write()}, {"mem", members.Write()}};
}

// Adds up the stars of the save's restaurant categories, then takes the larger of that sum and the
// profile's figure, not their total: saves of 12 and 30 with a profile of 35 give 42.
int StarsOf(Store& store, std::int64_t accountId) {
    int stars = 0;
    const Json snapshot = store.saves.Snapshot(accountId);
    for (const auto& [category, content] : snapshot.Members()) {
        // Both ends must match: "res5_i" is counted, "res5_x" is passed over.
        if (!category.starts_with("res") || !category.ends_with("_i")) continue;
        // The try sits inside the loop, so a category that does not parse adds nothing and the
        // others still count.
        try {
            const Json values = Json::Parse(content.AsString());
            if (values["stars"].IsNumber()) stars += values["stars"].AsInt();
        } catch (const JsonError&) {
        }
    }
    return std::max(stars, store.teams.ProfileOf(accountId).stars);
}

std::string SafeAvatarUrl(const std::string& url) {
    // Pictures are fetched by every peer that shows the name, so an outside address would reach out from them all.
    constexpr size_t kLongest = 512;
    // Any ".." is refused, even within a file name, so no accepted path can climb out of its
    // folder.
    if (url.size() > kLongest || url.find("..") != std::string::npos) return "";
    const std::string& origin = OwnOrigin();
    // The slash ends the port number: without it, an origin on port 80 would also match port 8080.
    // An empty origin must be skipped, since the prefix would then be a bare "/" and let
    // "//host/x" through.
    if (!origin.empty() && url.starts_with(origin + "/")) return url;
    return url.starts_with("/files/") ? url : "";
}

// Give the origin without a trailing slash, as SafeAvatarUrl adds one. Until this is called, only
// "/files/" paths pass.
void SetOwnOrigin(std::string origin) {
    OwnOrigin() = std::move(origin);
}

bool IsBotAccount(const Account& account) {
    return account.socialId.starts_with("bot:");
}

// Kinds other than joining and leaving give an empty text.
std::string MemberNotice(int kind, const std::string& name) {
    const std::string who = name.empty() ? "A chef" : name;
    if (kind == kMemberJoin) return who + " joined the team.";
    if (kind == kMemberLeft) return who + " left the team.";
    return {};
}

// Use the returned line, which is the store's result, rather than the one built here. With no text
// given and no account found, the message stays empty.
Line NoticeLine(Store& store, std::int64_t teamId, int kind, std::int64_t aboutId, const std::string& msg) {
    const std::optional<Account> about = store.accounts.Find(aboutId);
    Line line{.teamId = teamId,
              .kind = kind,
              .senderId = aboutId,
              .fullName = about ? about->fullName : "",
              .avatarId = store.teams.ProfileOf(aboutId).avatarId,
              .avatarUrl = about ? SafeAvatarUrl(about->avatarUrl) : "",
              .msg = msg.empty() && about ? MemberNotice(kind, about->fullName) : msg,
              .timeRequest = ServerTime(),
              .timeExpired = TimeAfter(Rules().requestHours * 3600.0)};
    return store.teams.AddLine(line);
}

// The fields run from year to second with fixed widths, so comparing two such texts as strings
// also compares their times. The team chat's waits and expiries rely on this against ServerTime(),
// so both formats must stay alike.
std::string TimeAfter(double seconds) {
    return DateTime::UtcNow().AddSeconds(seconds).ToString("yyyy/MM/dd HH:mm:ss");
}

}  // namespace devserver
