/*
 * Stores one score per account and level and answers board questions from that single table. Offer
 * is the only writer and never lowers a score, so the readers need no search for a player's best.
 * Ranks are not stored; they follow from sorting or from counting higher scores.
 */
#include "devserver/store/high_scores.h"

#include <algorithm>

#include "engine/core/strings.h"

namespace devserver {

using namespace engine;

HighScores::HighScores(Database& database) : database_(database) {
    database_.Run(R"(CREATE TABLE IF NOT EXISTS level_scores (
        account INTEGER REFERENCES accounts ON DELETE CASCADE, rest INTEGER, tier INTEGER, level INTEGER,
        score INTEGER, PRIMARY KEY (account, rest, tier, level)))");
    // The primary key begins with the account, so it does not help queries over all players of a
    // level. This index finds the level first and then walks its scores in order.
    database_.Run("CREATE INDEX IF NOT EXISTS level_scores_board ON level_scores (rest, tier, level, score)");
}

bool HighScores::Offer(std::int64_t accountId, const LevelKey& key, int score) {
    // The first score for a level is inserted whatever its value. After that the update's WHERE
    // needs a strictly higher one: with 500 stored, 500 changes nothing and returns no row, so
    // false, while 501 gives true. The values go in by position and must follow the table's column
    // order.
    return !database_
                .Run(R"(INSERT INTO level_scores VALUES (?, ?, ?, ?, ?)
                        ON CONFLICT (account, rest, tier, level) DO UPDATE SET score = excluded.score
                        WHERE excluded.score > level_scores.score RETURNING score)",
                     {accountId, key.restId, key.tier, key.level, score})
                .empty();
}

std::optional<int> HighScores::Best(std::int64_t accountId, const LevelKey& key) {
    const auto rows =
        database_.Run("SELECT score FROM level_scores WHERE account = ? AND rest = ? AND tier = ? AND level = ?",
                      {accountId, key.restId, key.tier, key.level});
    if (rows.empty()) return std::nullopt;
    return Strings::ParseInt(rows[0][0]);
}

std::vector<LevelScore> HighScores::Top(const LevelKey& key, int count) {
    std::vector<LevelScore> scores;
    // Equal scores are ordered by account so that the cut at the limit is the same on every call.
    for (const auto& row : database_.Run(R"(SELECT account, score FROM level_scores
                                             WHERE rest = ? AND tier = ? AND level = ?
                                             ORDER BY score DESC, account LIMIT ?)",
                                         {key.restId, key.tier, key.level, count})) {
        scores.push_back({Strings::ParseLong(row[0]), Strings::ParseInt(row[1])});
    }
    return scores;
}

std::vector<LevelScore> HighScores::Of(const std::vector<std::int64_t>& accounts, const LevelKey& key) {
    std::vector<LevelScore> scores;
    for (const std::int64_t account : accounts) {
        // Accounts that have not played the level are skipped rather than listed with 0.
        if (const auto best = Best(account, key)) scores.push_back({account, *best});
    }
    // The stable sort leaves equal scores in the order of the given list.
    std::stable_sort(scores.begin(), scores.end(), [](const auto& a, const auto& b) { return a.score > b.score; });
    return scores;
}

int HighScores::CountAbove(const LevelKey& key, int score) {
    // COUNT gives one row even when nothing matches, so the first cell exists. With scores 900,
    // 700 and 700, the count above 700 is 1, and both tied players get the same answer.
    return Strings::ParseInt(
        database_.Run("SELECT COUNT(*) FROM level_scores WHERE rest = ? AND tier = ? AND level = ? AND score > ?",
                      {key.restId, key.tier, key.level, score})[0][0]);
}

bool HighScores::Played(const LevelKey& key) {
    return !database_
                .Run("SELECT 1 FROM level_scores WHERE rest = ? AND tier = ? AND level = ? LIMIT 1",
                     {key.restId, key.tier, key.level})
                .empty();
}

}  // namespace devserver
