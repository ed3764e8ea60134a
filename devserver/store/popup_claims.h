#pragma once

#include <cstdint>
#include <string>

#include "devserver/store/database.h"

namespace devserver {

/// The event popups' rewards that each account has claimed: each popup pays an account once.
class PopupClaims {
public:
    explicit PopupClaims(Database& database);

    /// Drops every row of the player, for a deleted account.
    void Forget(std::int64_t accountId);

    /// Records the claim with the reward it grants (a JSON list) and the device's id of the send it grants; false
    /// when the account had claimed this popup already.
    bool Claim(std::int64_t accountId, int eventId, const std::string& reward, const std::string& claimId = {});
    /// The id of the send that the account's claim of the popup granted, or empty.
    std::string GrantedClaim(std::int64_t accountId, int eventId);

private:
    Database& database_;
};

}  // namespace devserver
