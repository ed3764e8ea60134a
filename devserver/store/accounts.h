#pragma once

#include <optional>

#include "devserver/store/database.h"

namespace devserver {

struct Account {
    std::int64_t id = 0;
    std::string fullName;
    std::string avatarUrl;
    std::string referralCode;
    std::string startVersion;
    /// The login kind and the social user id, or empty for an account that only its device can reach.
    std::string socialId;
    /// The one device that may push without forcing; empty when none may.
    std::string lastDevice;
    std::string lastDeviceName;
    std::string lastSync;
};

/// Whom a token was issued to.
struct Session {
    std::int64_t accountId = 0;
    std::string deviceId;
};

struct Tokens {
    std::string access;
    std::string refresh;
};

/// The players' accounts, and the one session that each device has.
class Accounts {
public:
    explicit Accounts(Database& database);

    Account Create(const std::string& appVersion);
    std::optional<Account> Find(std::int64_t id);
    std::optional<Account> FindBySocialId(const std::string& socialId);
    std::optional<Account> FindByReferralCode(const std::string& code);
    /// The account, provided that it is the one that the device last logged in to.
    std::optional<Account> FindOnDevice(std::int64_t id, const std::string& deviceId);
    void Update(const Account& account);
    /// Takes the save and the sessions along, and remembers the id for good.
    void Delete(std::int64_t id);
    bool WasDeleted(std::int64_t id);

    /// Ends the device's earlier session.
    Tokens OpenSession(const Session& session);
    /// Whose session the device holds, if any.
    std::optional<Session> SessionOn(const std::string& deviceId);
    /// The token's session: its latest token while it lasts, or for a minute the one that a login of the same account
    /// replaced (or a refresh, if it had not expired), so that the requests sent with it are answered.
    std::optional<Session> Authenticate(const std::string& accessToken);
    /// Ends the session that the refresh token belongs to, with every token of it, and gives whose it was; nothing when
    /// there is none.
    std::optional<Session> EndSession(const std::string& refreshToken);
    /// Whether the token is the latest or the one before of the device's session, live or expired: what a device that
    /// logs in again still holds, even when it was stopped before keeping the latest.
    bool HoldsSession(const std::string& deviceId, const std::string& accessToken);
    bool HasSession(const std::string& deviceId);
    /// A new access token, unless the refresh token is unknown.
    std::optional<std::string> Refresh(const std::string& refreshToken);
    void ExpireAccessTokens();

private:
    Database& database_;
    const std::string refreshSecret_;
};

}  // namespace devserver
