#pragma once

#include <optional>
#include <vector>

#include "devserver/store/database.h"

namespace devserver {

/// A level as the boards know it: its restaurant, tier and number.
struct LevelKey {
    int restId = 0;
    int tier = 0;
    int level = 0;
};

struct LevelScore {
    std::int64_t accountId = 0;
    int score = 0;
};

/// The best coins of every player on every level.
class HighScores {
public:
    explicit HighScores(Database& database);

    /// Keeps the higher of the stored and the new score; true when the new one was kept.
    bool Offer(std::int64_t accountId, const LevelKey& key, int score);
    std::optional<int> Best(std::int64_t accountId, const LevelKey& key);
    /// Highest first, then the earliest account.
    std::vector<LevelScore> Top(const LevelKey& key, int count);
    /// The players of the list that have a score, highest first.
    std::vector<LevelScore> Of(const std::vector<std::int64_t>& accounts, const LevelKey& key);
    /// How many players scored more.
    int CountAbove(const LevelKey& key, int score);
    /// Whether anyone has a score there yet.
    bool Played(const LevelKey& key);

private:
    Database& database_;
};

}  // namespace devserver
