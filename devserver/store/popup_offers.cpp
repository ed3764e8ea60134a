/*
 * Fixes the end of an account's popup offer at the first call of End and returns that same end on
 * later calls.
 */
#include "devserver/store/popup_offers.h"

#include "engine/core/strings.h"

namespace devserver {

PopupOffers::PopupOffers(Database& database) : database_(database) {
    database_.Run(R"(CREATE TABLE IF NOT EXISTS popup_offers (
        account INTEGER REFERENCES accounts ON DELETE CASCADE, event INTEGER, ends INTEGER,
        PRIMARY KEY (account, event)))");
}

std::int64_t PopupOffers::End(std::int64_t accountId, int eventId, std::int64_t endIfFirst) {
    // An existing row wins: with 1000 stored, a later call that passes 1600 changes nothing and
    // reads back 1000.
    database_.Run("INSERT OR IGNORE INTO popup_offers (account, event, ends) VALUES (?, ?, ?)",
                  {accountId, std::int64_t{eventId}, endIfFirst});
    const auto rows = database_.Run("SELECT ends FROM popup_offers WHERE account = ? AND event = ?",
                                    {accountId, std::int64_t{eventId}});
    return rows.empty() ? endIfFirst : engine::Strings::TryParseLong(rows[0][0]).value_or(endIfFirst);
}

}  // namespace devserver
