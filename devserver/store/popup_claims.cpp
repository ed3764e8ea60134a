#include "devserver/store/popup_claims.h"

namespace devserver {

PopupClaims::PopupClaims(Database& database) : database_(database) {
    database_.Run(R"(CREATE TABLE IF NOT EXISTS popup_claims (
        account INTEGER, event INTEGER, PRIMARY KEY (account, event)))");
}

bool PopupClaims::Claim(std::int64_t accountId, int eventId) {
    if (!database_.Run("SELECT 1 FROM popup_claims WHERE account = ? AND event = ?", {accountId, std::int64_t{eventId}})
             .empty()) {
        return false;
    }
    database_.Run("INSERT INTO popup_claims (account, event) VALUES (?, ?)", {accountId, std::int64_t{eventId}});
    return true;
}

}  // namespace devserver
