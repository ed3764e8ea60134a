/*
 * Keeps one row per account and popup event, so that a reward is paid once. Claim writes the row,
 * and GrantedClaim later tells from it which send was granted.
 */
#include "devserver/store/popup_claims.h"

namespace devserver {

PopupClaims::PopupClaims(Database& database) : database_(database) {
    database_.Run(R"(CREATE TABLE IF NOT EXISTS popup_claims (
        account INTEGER, event INTEGER, reward TEXT, PRIMARY KEY (account, event)))");
    // CREATE TABLE IF NOT EXISTS leaves an older table as it is, and SQLite has no IF NOT EXISTS
    // for ADD COLUMN, so a missing column has to be looked up before it is added.
    if (database_.Run("SELECT 1 FROM pragma_table_info('popup_claims') WHERE name = 'reward'").empty()) {
        database_.Run("ALTER TABLE popup_claims ADD COLUMN reward TEXT");
    }
    if (database_.Run("SELECT 1 FROM pragma_table_info('popup_claims') WHERE name = 'claim'").empty()) {
        database_.Run("ALTER TABLE popup_claims ADD COLUMN claim TEXT");
    }
}

bool PopupClaims::Claim(std::int64_t accountId, int eventId, const std::string& reward, const std::string& claimId) {
    if (!database_.Run("SELECT 1 FROM popup_claims WHERE account = ? AND event = ?", {accountId, std::int64_t{eventId}})
             .empty()) {
        return false;
    }
    database_.Run("INSERT INTO popup_claims (account, event, reward, claim) VALUES (?, ?, ?, ?)",
                  {accountId, std::int64_t{eventId}, reward, claimId});
    return true;
}

std::string PopupClaims::GrantedClaim(std::int64_t accountId, int eventId) {
    // A claim recorded before the column existed holds NULL, which reads as empty, just as no
    // claim at all does.
    const auto rows = database_.Run("SELECT COALESCE(claim, '') FROM popup_claims WHERE account = ? AND event = ?",
                                    {accountId, std::int64_t{eventId}});
    return rows.empty() ? std::string() : rows[0][0];
}

void PopupClaims::Forget(std::int64_t accountId) {
    database_.Run("DELETE FROM popup_claims WHERE account = ?", {accountId});
}

}  // namespace devserver
