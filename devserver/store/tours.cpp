/*
 * Keeps one row of four texts for an account and event in tour_progress. The constructor creates
 * the table if it is absent, so Get, Put and Forget can rely on it.
 */
#include "devserver/store/tours.h"

namespace devserver {

Tours::Tours(Database& database) : database_(database) {
    database_.Run(R"(CREATE TABLE IF NOT EXISTS tour_progress (
        account INTEGER, event INTEGER, rest_data TEXT, ints TEXT, floats TEXT, texts TEXT,
        PRIMARY KEY (account, event)))");
}

std::optional<TourTexts> Tours::Get(std::int64_t accountId, int eventId) {
    const auto rows =
        database_.Run("SELECT rest_data, ints, floats, texts FROM tour_progress WHERE account = ? AND event = ?",
                      {accountId, std::int64_t{eventId}});
    // The primary key allows one row at most. Columns are read by position, in the order of the
    // SELECT.
    if (rows.empty()) return std::nullopt;
    return TourTexts{rows[0][0], rows[0][1], rows[0][2], rows[0][3]};
}

// REPLACE drops a row with the same key first, so all four texts are overwritten together.
void Tours::Put(std::int64_t accountId, int eventId, const TourTexts& texts) {
    database_.Run(
        "INSERT OR REPLACE INTO tour_progress (account, event, rest_data, ints, floats, texts) VALUES (?, ?, ?, ?, ?, "
        "?)",
        {accountId, std::int64_t{eventId}, texts.restData, texts.ints, texts.floats, texts.texts});
}

void Tours::Forget(std::int64_t accountId) {
    database_.Run("DELETE FROM tour_progress WHERE account = ?", {accountId});
}

}  // namespace devserver
