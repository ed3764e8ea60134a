#include "devserver/store/accounts.h"

#include "engine/core/strings.h"
#include "engine/io/crypto.h"

namespace devserver {
namespace {

using namespace engine;

constexpr std::int64_t kAccessSeconds = 3600;
// Requests that a device sent with the token that its login or refresh replaces are still on their way: they are
// answered, not turned away, for so long.
constexpr std::int64_t kReplacedSeconds = 60;

std::string NewToken() {
    return Strings::ToHex(Crypto::RandomBytes(32));
}

// Tokens are stored as digests, so that a copy of the file lets nobody in.
std::string Digest(const std::string& token) {
    return Strings::ToHex(Crypto::Sha256(token));
}

std::optional<Account> FirstAccount(const std::vector<Database::Row>& rows) {
    if (rows.empty()) return std::nullopt;
    const Database::Row& row = rows.front();
    return Account{std::stoll(row[0]), row[1], row[2], row[3], row[4], row[5], row[6], row[7], row[8]};
}

}  // namespace

Accounts::Accounts(Database& database) : database_(database), refreshSecret_(NewToken()) {
    database_.Run(R"(CREATE TABLE IF NOT EXISTS accounts (
        id INTEGER PRIMARY KEY AUTOINCREMENT, full_name TEXT, avatar_url TEXT, referral_code TEXT, start_version TEXT,
        social_id TEXT UNIQUE, last_device TEXT, last_device_name TEXT, last_sync TEXT))");
    database_.Run(R"(CREATE TABLE IF NOT EXISTS sessions (
        device TEXT PRIMARY KEY, account INTEGER REFERENCES accounts ON DELETE CASCADE, access TEXT UNIQUE,
        expires INTEGER, refresh TEXT UNIQUE, previous TEXT))");
    // Files from before the device's previous token was kept.
    if (database_.Run("SELECT 1 FROM pragma_table_info('sessions') WHERE name = 'previous'").empty()) {
        database_.Run("ALTER TABLE sessions ADD COLUMN previous TEXT");
    }
    if (database_.Run("SELECT 1 FROM pragma_table_info('sessions') WHERE name = 'previous_until'").empty()) {
        database_.Run("ALTER TABLE sessions ADD COLUMN previous_until INTEGER");
    }
    // A deleted account stays deleted: a device that still holds its save is told so, rather than given a new account
    // of that save. Ids are never given twice.
    database_.Run("CREATE TABLE IF NOT EXISTS deleted_accounts (id INTEGER PRIMARY KEY)");
}

Account Accounts::Create(const std::string& appVersion) {
    const std::string referralCode = Strings::ToHex(Crypto::RandomBytes(4));
    return *FirstAccount(database_.Run(
        "INSERT INTO accounts (full_name, referral_code, start_version) VALUES ('Chef', ?, ?) RETURNING *",
        {referralCode, appVersion}));
}

std::optional<Account> Accounts::Find(std::int64_t id) {
    return FirstAccount(database_.Run("SELECT * FROM accounts WHERE id = ?", {id}));
}

std::optional<Account> Accounts::FindBySocialId(const std::string& socialId) {
    return FirstAccount(database_.Run("SELECT * FROM accounts WHERE social_id = ?", {socialId}));
}

std::optional<Account> Accounts::FindByReferralCode(const std::string& code) {
    return FirstAccount(database_.Run("SELECT * FROM accounts WHERE referral_code = ?", {code}));
}

std::optional<Account> Accounts::FindOnDevice(std::int64_t id, const std::string& deviceId) {
    return FirstAccount(database_.Run(
        "SELECT accounts.* FROM accounts JOIN sessions ON account = id WHERE id = ? AND device = ?", {id, deviceId}));
}

void Accounts::Update(const Account& account) {
    database_.Run(R"(UPDATE accounts SET full_name = ?, avatar_url = ?, social_id = NULLIF(?, ''), last_device = ?,
                     last_device_name = ?, last_sync = ? WHERE id = ?)",
                  {account.fullName, account.avatarUrl, account.socialId, account.lastDevice, account.lastDeviceName,
                   account.lastSync, account.id});
}

void Accounts::Delete(std::int64_t id) {
    database_.Run("INSERT OR IGNORE INTO deleted_accounts (id) SELECT id FROM accounts WHERE id = ?", {id});
    database_.Run("DELETE FROM sessions WHERE account = ?", {id});
    database_.Run("DELETE FROM accounts WHERE id = ?", {id});
}

bool Accounts::WasDeleted(std::int64_t id) {
    return id != 0 && !database_.Run("SELECT 1 FROM deleted_accounts WHERE id = ?", {id}).empty();
}

std::optional<Session> Accounts::EndSession(const std::string& refreshToken) {
    if (refreshToken.empty()) return std::nullopt;
    const auto rows =
        database_.Run("DELETE FROM sessions WHERE refresh = ? RETURNING account, device", {Digest(refreshToken)});
    if (rows.empty()) return std::nullopt;
    return Session{std::stoll(rows[0][0]), rows[0][1]};
}

std::optional<Session> Accounts::SessionOn(const std::string& deviceId) {
    const auto rows = database_.Run("SELECT account, device FROM sessions WHERE device = ?", {deviceId});
    if (rows.empty()) return std::nullopt;
    return Session{std::stoll(rows[0][0]), rows[0][1]};
}

Tokens Accounts::OpenSession(const Session& session) {
    const Tokens tokens{NewToken(), NewToken()};
    // The token that the device held until now still shows that it is the device, for a game killed before it kept
    // the new one.
    // A login to the same account keeps the replaced token good for a while, even one that had expired: a launch sends
    // its first requests with it while the login travels. Another account's token answers for nothing from now on.
    database_.Run(
        R"(INSERT OR REPLACE INTO sessions (device, account, access, expires, refresh, previous, previous_until)
                     SELECT ?1, ?2, ?3, unixepoch() + ?4, ?5, old.access,
                            CASE WHEN old.account = ?2 THEN unixepoch() + ?6 END
                     FROM (SELECT 1) LEFT JOIN sessions AS old ON old.device = ?1)",
        {session.deviceId, session.accountId, Digest(tokens.access), kAccessSeconds, Digest(tokens.refresh),
         kReplacedSeconds});
    return tokens;
}

std::optional<Session> Accounts::Authenticate(const std::string& accessToken) {
    const auto rows =
        database_.Run(R"(SELECT account, device FROM sessions WHERE (access = ?1 AND expires > unixepoch())
                                       OR (previous = ?1 AND previous_until > unixepoch()))",
                      {Digest(accessToken)});
    if (rows.empty()) return std::nullopt;
    return Session{std::stoll(rows[0][0]), rows[0][1]};
}

bool Accounts::HoldsSession(const std::string& deviceId, const std::string& accessToken) {
    if (accessToken.empty()) return false;
    const std::string digest = Digest(accessToken);
    return !database_
                .Run("SELECT 1 FROM sessions WHERE device = ? AND (access = ? OR previous = ?)",
                     {deviceId, digest, digest})
                .empty();
}

bool Accounts::HasSession(const std::string& deviceId) {
    return !database_.Run("SELECT 1 FROM sessions WHERE device = ?", {deviceId}).empty();
}

std::optional<std::string> Accounts::Refresh(const std::string& refreshToken) {
    // Requests that meet a 401 together each refresh. They all get the same token, so that none ends another's.
    const auto rows = database_.Run("SELECT device FROM sessions WHERE refresh = ?", {Digest(refreshToken)});
    if (rows.empty()) return std::nullopt;
    const std::string access = Strings::ToHex(Crypto::HmacSha256(refreshSecret_, refreshToken));
    database_.Run(R"(UPDATE sessions SET previous = CASE WHEN access = ?1 THEN previous ELSE access END,
                     previous_until = CASE WHEN access = ?1 THEN previous_until ELSE MIN(expires, unixepoch() + ?4) END,
                     access = ?1, expires = unixepoch() + ?2 WHERE device = ?3)",
                  {Digest(access), kAccessSeconds, rows[0][0], kReplacedSeconds});
    return access;
}

void Accounts::ExpireAccessTokens() {
    database_.Run("UPDATE sessions SET expires = 0, previous_until = 0");
}

}  // namespace devserver
