/*
 * Plays a social network whose members are the accounts with a social id of the kind "1:". Query
 * answers reads and deletions on one endpoint and chooses by path and method; SendRequest stores
 * the requests that RequestsPage later lists for their receiver. Accounts carry the prefixed id
 * while requests and pages use the bare one, so the prefix is added or cut wherever the two meet.
 * Two more endpoints add friends by social id and list them by account id.
 */
#include "devserver/routes/routes.h"
#include "devserver/routes/team_records.h"
#include "engine/core/date_time.h"
#include "engine/core/strings.h"

namespace devserver {
namespace {

using namespace engine;

// The prefix of such an account's social id: "1:42" is member 42. The SQL in FriendsPage spells it
// out again, so the two must change together.
constexpr std::string_view kSocialKind = "1:";
constexpr int kFriendsPage = 25;
// Counted on the list as sent, before blank, unknown or unfriended recipients are dropped.
constexpr int kMostRecipients = 100;

// The simulated network's id of the token's player, who must have signed in with it; the form may not name another.
std::string SocialIdOf(Store& store, const Request& request, const Session& session) {
    // For an account with "1:42" this gives "42". A form that names no account or names 42 passes,
    // and one that names 43 is refused.
    const std::optional<Account> account = store.accounts.Find(session.accountId);
    if (!account || !account->socialId.starts_with(kSocialKind)) throw Refusal("not signed in with the social network");
    const std::string id = account->socialId.substr(kSocialKind.size());
    const std::string claimed = request.Field("account_id");
    if (!claimed.empty() && claimed != id) throw Refusal("signed in to another social account");
    return id;
}

// An id without an account gives an empty name and no refusal.
std::string NameOf(Store& store, const std::string& socialId) {
    const std::optional<Account> account = store.accounts.FindBySocialId(std::string(kSocialKind) + socialId);
    return account ? account->fullName : "";
}

// Everyone who signed in with the simulated network on this server knows everyone else there.
Json FriendsPage(Store& store, const std::string& me, const std::string& after) {
    // SQLite counts characters from 1, so substr from 3 drops the two characters of the prefix.
    // Ids are compared and sorted as text, "10" before "9"; the cursor test and the order must
    // stay of the same kind, or pages would skip or repeat people. An empty cursor starts at the
    // beginning.
    const auto rows = store.database.Run(
        "SELECT substr(social_id, 3), full_name FROM accounts WHERE social_id LIKE '1:%' AND social_id != ? AND "
        "substr(social_id, 3) > ? ORDER BY social_id LIMIT ?",
        {std::string(kSocialKind) + me, after, std::int64_t(kFriendsPage + 1)});
    Json data = Json::MakeArray();
    for (int i = 0; i < int(rows.size()) && i < kFriendsPage; ++i)
        data.Append({{"id", rows[i][0]}, {"name", rows[i][1]}});
    Json page = {{"data", std::move(data)}};
    // The query asks for 26 rows: the extra one is not sent and only tells that another page
    // follows. The cursor is the last row that was sent, because the next query takes ids strictly
    // after it.
    if (int(rows.size()) > kFriendsPage) {
        page["paging"] = Json{{"cursors", Json{{"after", rows[kFriendsPage - 1][0]}}}};
    }
    return page;
}

Json RequestsPage(Store& store, const std::string& me) {
    Json data = Json::MakeArray();
    for (const AppRequest& request : store.friends.RequestsTo(me)) {
        data.Append({{"id", request.id},
                     {"created_time", request.created},
                     {"message", request.message},
                     {"data", request.data},
                     {"from", Json{{"id", request.fromSocialId}, {"name", request.fromName}}},
                     {"to", Json{{"id", request.toSocialId}, {"name", request.toName}}}});
    }
    return {{"data", std::move(data)}};
}

Json Query(Store& store, const Request& request) {
    const std::string path = Strings::Trim(request.Field("path"), "/");
    // The simulated network knows everyone, and a sign-in reads its friends before the game's session exists.
    if (path.starts_with("me/friends") && request.Field("method") != "DELETE") {
        // The cursor is everything behind "after=", six characters on, so it has to be the last
        // part of the path.
        const auto at = path.find("after=");
        return FriendsPage(store, request.Field("account_id"), at == std::string::npos ? "" : path.substr(at + 6));
    }
    const std::optional<Session> session = store.accounts.Authenticate(BearerToken(request));
    if (!session) throw Refusal("not logged in");
    const std::string me = SocialIdOf(store, request, *session);
    // For a deletion the path is the id of the request itself, and the player's own social id goes
    // along with it. An id that is not found is answered with an error object, not with a refusal.
    if (request.Field("method") == "DELETE") {
        if (!store.friends.DeleteRequest(me, path)) return Json{{"error", Json{{"message", "unknown request"}}}};
        return Json{{"success", true}};
    }
    if (path.starts_with("me/apprequests")) return RequestsPage(store, me);
    // Other paths get an empty list, so a question that is not simulated reads as having no
    // results.
    return Json{{"data", Json::MakeArray()}};
}

// The payload names its sender, and only the server may: a player can send only as themselves.
std::string PayloadFrom(const std::string& data, std::int64_t accountId, std::string& type) {
    // Built anew, with only the type taken from the given data: {"type":"send_lives","userId":5}
    // sent by account 12 is stored with userId 12. A type that is missing or not a string leaves
    // the caller's empty one.
    Json payload = Json::MakeObject();
    try {
        const Json given = data.empty() ? Json::MakeObject() : ParseStrictJson(data);
        if (given["type"].IsString()) type = given["type"].AsString();
    } catch (const std::exception&) {
        throw Refusal("the request's data is not JSON");
    }
    payload["type"] = type;
    payload["userId"] = accountId;
    return payload.Write();
}

Json SendRequest(Store& store, const Request& request, const Session& session) {
    const std::string me = SocialIdOf(store, request, session);
    std::string type;
    const std::string data = PayloadFrom(request.Field("data"), session.accountId, type);
    // The start of the current day in UTC, from which the once-a-day limit on lives counts.
    const std::string today = DateTime::UtcNow().ToString("yyyy/MM/dd") + " 00:00:00";
    // Read once, so that all requests of this call and the id in the answer carry the same time.
    const std::string now = ServerTime();
    const std::string myName = NameOf(store, me);
    Json delivered = Json::MakeArray();
    const std::vector<std::string> recipients = Strings::Split(request.Field("to"), ',');
    if (int(recipients.size()) > kMostRecipients) throw Refusal("too many recipients");
    for (const std::string& raw : recipients) {
        const std::string to = Strings::Trim(raw);
        const std::optional<Account> friendAccount = store.accounts.FindBySocialId(std::string(kSocialKind) + to);
        // Only friends who play hear of it, and a life goes to each of them once a day.
        if (to.empty() || to == me || !friendAccount) continue;
        // A recipient who may not get the request is passed over without a refusal, and the others
        // still get theirs. The answer lists just those who were reached, which can be nobody.
        if (!store.friends.AreFriends(session.accountId, friendAccount->id)) continue;
        if ((type == "send_lives" || type == "ask_lives") && store.friends.CountSent(me, to, type, today) > 0) continue;
        store.friends.AddRequest({.fromSocialId = me,
                                  .fromName = myName,
                                  .toSocialId = to,
                                  .toName = friendAccount->fullName,
                                  .message = CleanText(request.Field("message"), 200),
                                  .data = data,
                                  .created = now});
        delivered.Append(to);
    }
    return Json{{"request", Strings::ToString(session.accountId) + "_" + now}, {"to", std::move(delivered)}};
}

}  // namespace

// Requests are kept under the bare id, so the prefix is cut here too. An account of another kind
// has none to forget.
void ForgetSocialRequests(Store& store, const Account& account) {
    if (account.socialId.starts_with(kSocialKind))
        store.friends.ForgetRequests(account.socialId.substr(kSocialKind.size()));
}

void AddSocialNetworkRoutes(Api& api) {
    // The handlers run after this function returns, so they hold the store and not the Api.
    Store& store = api.store;
    // Open because the friends are read before a session exists; Query itself checks the token for
    // everything else.
    api.Open("/social/query", [&store](const Request& request) { return Query(store, request); });
    api.ForPlayer("/social/app_request", [&store](const Request& request, const Session& session) {
        return SendRequest(store, request, session);
    });
    api.ForPlayer("/apix/friend_add_facebook_friends", [&store](const Request& request, const Session& session) {
        // A missing field counts as an empty list. Every id is checked before the store is
        // touched, so one bad id refuses the whole list and adds nobody.
        const Json ids =
            ParseStrictJson(request.Field("friend_fb_ids").empty() ? "[]" : request.Field("friend_fb_ids"));
        if (!ids.IsArray() || ids.Size() > 1000) throw Refusal("friend_fb_ids is not a list of ids");
        std::vector<std::string> socialIds;
        for (const Json& id : ids.Items()) {
            const std::string text = id.AsString();
            if (text.empty() || text.size() > 40 || !Strings::TryParseLong(text))
                throw Refusal("a friend id is not a number");
            socialIds.push_back(text);
        }
        store.friends.AddSocialFriends(session.accountId, socialIds);
        return Accepted();
    });
    api.ForPlayer("/apix/friend_get_all", [&store](const Request&, const Session& session) {
        Json ids = Json::MakeArray();
        // These are account ids, not social ones, written as strings.
        for (const std::int64_t id : store.friends.FriendsOf(session.accountId)) ids.Append(std::to_string(id));
        return Accepted(std::move(ids));
    });
}

}  // namespace devserver
