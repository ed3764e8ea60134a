/*
 * Keeps the links between accounts in SQLite tables and answers from them with a query per call;
 * nothing is cached in memory. Friendship is worked out at reading time by matching uploaded
 * social ids with the accounts' own. Invitations and referrals hold one row per account, and the
 * first one written stays. Several writes use RETURNING, so that an empty result from
 * Database::Run tells that no row was touched.
 */
#include "devserver/store/friends.h"

#include <map>

#include "engine/core/json.h"
#include "engine/core/strings.h"
#include "engine/io/crypto.h"

namespace devserver {

using namespace engine;

Friends::Friends(Database& database) : database_(database) {
    // An uploaded id is kept even when no account has it yet; the friendship appears once such an
    // account exists. The rows go with the uploading account.
    database_.Run(R"(CREATE TABLE IF NOT EXISTS social_friends (
        account INTEGER REFERENCES accounts ON DELETE CASCADE, social_id TEXT, PRIMARY KEY (account, social_id)))");
    // Requests are tied to social ids, not to accounts, so deleting an account does not cascade
    // here; ForgetRequests removes them.
    database_.Run(R"(CREATE TABLE IF NOT EXISTS app_requests (
        id TEXT PRIMARY KEY, from_social TEXT, from_name TEXT, to_social TEXT, to_name TEXT, message TEXT, data TEXT,
        type TEXT, created TEXT))");
    database_.Run(R"(CREATE TABLE IF NOT EXISTS invite_links (
        account INTEGER PRIMARY KEY REFERENCES accounts ON DELETE CASCADE, link TEXT))");
    // Only the invited account is a foreign key. The inviter is a plain number, so this row stays
    // when the inviter's account is deleted.
    database_.Run(R"(CREATE TABLE IF NOT EXISTS player_invitations (
        account INTEGER PRIMARY KEY REFERENCES accounts ON DELETE CASCADE, inviter INTEGER, claimed INTEGER DEFAULT 0))");
    database_.Run(R"(CREATE TABLE IF NOT EXISTS referrals (
        account INTEGER PRIMARY KEY REFERENCES accounts ON DELETE CASCADE, referrer INTEGER))");
    database_.Run(R"(CREATE TABLE IF NOT EXISTS trophies (
        account INTEGER REFERENCES accounts ON DELETE CASCADE, rest_id INTEGER, trophy INTEGER, count INTEGER,
        PRIMARY KEY (account, rest_id, trophy)))");
}

void Friends::AddSocialFriends(std::int64_t accountId, const std::vector<std::string>& socialIds) {
    for (const std::string& id : socialIds) {
        // The primary key covers both columns, so uploading the same list again adds nothing. Ids
        // missing from a later list are not removed.
        database_.Run("INSERT OR IGNORE INTO social_friends (account, social_id) VALUES (?, ?)", {accountId, id});
    }
}

std::vector<std::int64_t> Friends::FriendsOf(std::int64_t accountId) {
    // An account's social id is kept as "<login kind>:<id>"; only the simulated network's kind uploads friends.
    const auto rows = database_.Run(
        "SELECT a.id FROM accounts a, social_friends f WHERE f.account = ? AND a.social_id = '1:' || f.social_id "
        "UNION SELECT f.account FROM accounts me, social_friends f WHERE me.id = ? AND me.social_id = '1:' || "
        "f.social_id",
        {accountId, accountId});
    // The first half of the query finds accounts that this one uploaded, the second those that
    // uploaded it. If account 3 uploaded "55" and account 7 has the social id "1:55", 3 gets 7
    // from the first half and 7 gets 3 from the second. UNION drops the double when both uploaded
    // each other.
    std::vector<std::int64_t> ids;
    for (const auto& row : rows) {
        const std::int64_t id = Strings::ParseLong(row[0]);
        // A player who uploaded their own social id would otherwise be their own friend.
        if (id != accountId) ids.push_back(id);
    }
    std::sort(ids.begin(), ids.end());
    return ids;
}

bool Friends::AreFriends(std::int64_t one, std::int64_t other) {
    // FriendsOf looks both ways, so the order of the two accounts does not matter, and an account
    // is not a friend of itself.
    const std::vector<std::int64_t> friends = FriendsOf(one);
    return std::find(friends.begin(), friends.end(), other) != friends.end();
}

AppRequest Friends::AddRequest(AppRequest request) {
    // An id that the caller set is overwritten. Eight random bytes give sixteen hex digits, and
    // the returned copy is how the caller learns them.
    request.id = Strings::ToHex(Crypto::RandomBytes(8));
    std::string type;
    try {
        // The type is lifted out of the data into its own column so that CountSent can filter on
        // it in SQL. Data that does not parse is still stored, with an empty type.
        const Json data = Json::Parse(request.data);
        if (data["type"].IsString()) type = data["type"].AsString();
    } catch (const JsonError&) {
    }
    database_.Run(
        "INSERT INTO app_requests (id, from_social, from_name, to_social, to_name, message, data, type, created) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
        {request.id, request.fromSocialId, request.fromName, request.toSocialId, request.toName, request.message,
         request.data, type, request.created});
    return request;
}

std::vector<AppRequest> Friends::RequestsTo(const std::string& socialId) {
    std::vector<AppRequest> requests;
    for (const auto& row :
         database_.Run("SELECT id, from_social, from_name, to_social, to_name, message, data, created "
                       "FROM app_requests WHERE to_social = ? ORDER BY rowid",
                       {socialId})) {
        // The columns are selected in the order of AppRequest's fields, because this fills them by
        // position. Sorting by rowid gives the order of insertion, which the random text id could
        // not.
        requests.push_back({row[0], row[1], row[2], row[3], row[4], row[5], row[6], row[7]});
    }
    return requests;
}

bool Friends::DeleteRequest(const std::string& socialId, const std::string& requestId) {
    // The recipient is part of the condition, so knowing a request's id is not enough to delete
    // it. RETURNING yields a row only if one was deleted.
    return !database_.Run("DELETE FROM app_requests WHERE id = ? AND to_social = ? RETURNING id", {requestId, socialId})
                .empty();
}

void Friends::ForgetRequests(const std::string& socialId) {
    // ?1 stands twice for one bound value, so a single entry in the list serves both comparisons.
    database_.Run("DELETE FROM app_requests WHERE from_social = ?1 OR to_social = ?1", {socialId});
}

int Friends::CountSent(const std::string& fromSocialId, const std::string& toSocialId, const std::string& type,
                       const std::string& since) {
    // The times are compared as text, which follows time only when both have the same layout with
    // the largest unit first, as in "yyyy/MM/dd HH:mm:ss". The bound is inclusive, and deleted
    // requests no longer count.
    return int(database_
                   .Run("SELECT id FROM app_requests WHERE from_social = ? AND to_social = ? AND type = ? AND "
                        "created >= ?",
                        {fromSocialId, toSocialId, type, since})
                   .size());
}

void Friends::SaveLink(std::int64_t accountId, const std::string& link) {
    database_.Run("INSERT OR REPLACE INTO invite_links (account, link) VALUES (?, ?)", {accountId, link});
}

bool Friends::SetInviter(std::int64_t accountId, std::int64_t inviterId) {
    // A second invitation meets the primary key, is ignored and returns no row, so the first
    // inviter stays. OR IGNORE does not cover foreign keys: an account that does not exist makes
    // Run throw.
    return !database_
                .Run("INSERT OR IGNORE INTO player_invitations (account, inviter) VALUES (?, ?) RETURNING account",
                     {accountId, inviterId})
                .empty();
}

std::optional<std::int64_t> Friends::InviterOf(std::int64_t accountId) {
    const auto rows = database_.Run("SELECT inviter FROM player_invitations WHERE account = ?", {accountId});
    if (rows.empty()) return std::nullopt;
    return Strings::ParseLong(rows[0][0]);
}

std::vector<std::int64_t> Friends::UnclaimedInvitees(std::int64_t inviterId) {
    std::vector<std::int64_t> ids;
    for (const auto& row :
         database_.Run("SELECT account FROM player_invitations WHERE inviter = ? AND claimed = 0 ORDER BY account",
                       {inviterId})) {
        // Reading does not claim; the ids keep coming until ClaimInvitees marks them.
        ids.push_back(Strings::ParseLong(row[0]));
    }
    return ids;
}

std::vector<std::int64_t> Friends::ClaimInvitees(std::int64_t inviterId, const std::vector<std::int64_t>& ids) {
    std::vector<std::int64_t> granted;
    for (const std::int64_t id : ids) {
        // One that this inviter claimed already is granted again, so that a claim whose answer the phone lost
        // can be asked once more; the phone notes it before asking and pays only what it noted.
        if (!database_
                 .Run("UPDATE player_invitations SET claimed = 1 WHERE account = ? AND inviter = ? RETURNING account",
                      {id, inviterId})
                 .empty()) {
            // RETURNING gives a row when the WHERE matches, even if claimed was 1 already. Ids
            // invited by someone else match nothing and are left out of the answer.
            granted.push_back(id);
        }
    }
    return granted;
}

std::int64_t Friends::ReferrerOf(std::int64_t accountId) {
    const auto rows = database_.Run("SELECT referrer FROM referrals WHERE account = ?", {accountId});
    // 0 stands for no referrer here, where InviterOf gives an empty optional.
    return rows.empty() ? 0 : Strings::ParseLong(rows[0][0]);
}

bool Friends::SetReferrer(std::int64_t accountId, std::int64_t referrerId) {
    return !database_
                .Run("INSERT OR IGNORE INTO referrals (account, referrer) VALUES (?, ?) RETURNING account",
                     {accountId, referrerId})
                .empty();
}

void Friends::AddTrophy(std::int64_t accountId, int restaurantId, int trophyId, int count) {
    // In the update, the bare count is the stored one and excluded.count the new one: 2 stored and
    // 3 added give 5.
    database_.Run(
        "INSERT INTO trophies (account, rest_id, trophy, count) VALUES (?, ?, ?, ?) ON CONFLICT (account, rest_id, "
        "trophy) DO UPDATE SET count = count + excluded.count",
        {accountId, std::int64_t(restaurantId), std::int64_t(trophyId), std::int64_t(count)});
}

std::vector<std::pair<int, std::vector<std::pair<int, int>>>> Friends::TrophiesOf(std::int64_t accountId) {
    std::map<int, std::vector<std::pair<int, int>>> byRestaurant;
    for (const auto& row : database_.Run(
             "SELECT rest_id, trophy, count FROM trophies WHERE account = ? ORDER BY rest_id, trophy", {accountId})) {
        // Rows (1, 2, 5), (1, 3, 1) and (4, 2, 7) become restaurant 1 with {2, 5} and {3, 1}, and
        // restaurant 4 with {2, 7}. The map orders the restaurants and the query the trophies.
        byRestaurant[Strings::ParseInt(row[0])].push_back({Strings::ParseInt(row[1]), Strings::ParseInt(row[2])});
    }
    return {byRestaurant.begin(), byRestaurant.end()};
}

}  // namespace devserver
