/*
 * Books weekly runs one row at a time and works out standings from them on each call, so no total
 * is stored that could drift from the runs. The table's key, not the code, decides whether a run
 * is new.
 */
#include "devserver/store/weekly_scores.h"

#include "engine/core/strings.h"

namespace devserver {

using namespace engine;

WeeklyScores::WeeklyScores(Database& database) : database_(database) {
    database_.Run(R"(CREATE TABLE IF NOT EXISTS weekly_runs (
        account INTEGER REFERENCES accounts ON DELETE CASCADE, event INTEGER, rest INTEGER, session INTEGER,
        score INTEGER, PRIMARY KEY (account, event, rest, session)))");
    // The primary key begins with the account, so it can't narrow down a search by event and rest
    // alone.
    database_.Run("CREATE INDEX IF NOT EXISTS weekly_runs_board ON weekly_runs (event, rest)");
}

bool WeeklyScores::Add(std::int64_t accountId, int eventId, int restId, int session, int score) {
    // RETURNING yields a row only for a real insert. If a session booked with 300 comes again with
    // 500, the result is empty and 300 stays.
    return !database_
                .Run(R"(INSERT INTO weekly_runs VALUES (?, ?, ?, ?, ?)
                        ON CONFLICT (account, event, rest, session) DO NOTHING RETURNING score)",
                     {accountId, eventId, restId, session, score})
                .empty();
}

std::vector<WeeklyStanding> WeeklyScores::Standings(int eventId, int restId) {
    std::vector<WeeklyStanding> standings;
    for (const auto& row : database_.Run(R"(SELECT account, MAX(score), SUM(score) FROM weekly_runs
                                             WHERE event = ? AND rest = ? GROUP BY account)",
                                         {eventId, restId})) {
        standings.push_back({Strings::ParseLong(row[0]), Strings::ParseInt(row[1]), Strings::ParseInt(row[2])});
    }
    return standings;
}

std::optional<WeeklyStanding> WeeklyScores::StandingOf(std::int64_t accountId, int eventId, int restId) {
    // An aggregate without GROUP BY gives one row of NULLs even when nothing matches; HAVING
    // removes it.
    const auto rows = database_.Run(R"(SELECT MAX(score), SUM(score) FROM weekly_runs
                                       WHERE account = ? AND event = ? AND rest = ? HAVING COUNT(*) > 0)",
                                    {accountId, eventId, restId});
    if (rows.empty()) return std::nullopt;
    return WeeklyStanding{accountId, Strings::ParseInt(rows[0][0]), Strings::ParseInt(rows[0][1])};
}

}  // namespace devserver
