#pragma once

#include <cstdint>

#include "devserver/store/database.h"

namespace devserver {

/// The event popups' rewards that each account has claimed: each popup pays an account once.
class PopupClaims {
public:
    explicit PopupClaims(Database& database);

    /// Records the claim; false when the account had claimed this popup already.
    bool Claim(std::int64_t accountId, int eventId);

private:
    Database& database_;
};

}  // namespace devserver
