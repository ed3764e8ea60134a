#pragma once

#include <optional>
#include <vector>

#include "devserver/store/database.h"

namespace devserver {

/// A player's standing in one restaurant of a weekly event.
struct WeeklyStanding {
    std::int64_t accountId = 0;
    int best = 0;
    int total = 0;
};

/// The runs of the weekly event, one for each (player, event, restaurant, session): a run sent twice counts once.
class WeeklyScores {
public:
    explicit WeeklyScores(Database& database);

    /// False when that session is booked already.
    bool Add(std::int64_t accountId, int eventId, int restId, int session, int score);
    /// Every player who has run there, in no order.
    std::vector<WeeklyStanding> Standings(int eventId, int restId);
    std::optional<WeeklyStanding> StandingOf(std::int64_t accountId, int eventId, int restId);

private:
    Database& database_;
};

}  // namespace devserver
