#pragma once

#include <optional>
#include <string>

#include "devserver/store/database.h"

namespace devserver {

/// The four texts of one player's tour in one event, as the game's stores keep them.
struct TourTexts {
    std::string restData = "{}";
    std::string ints = "{}";
    std::string floats = "{}";
    std::string texts = "{}";
};

/// Each account's tour progress, by event.
class Tours {
public:
    explicit Tours(Database& database);

    /// Drops every row of the player, for a deleted account.
    void Forget(std::int64_t accountId);

    std::optional<TourTexts> Get(std::int64_t accountId, int eventId);
    void Put(std::int64_t accountId, int eventId, const TourTexts& texts);

private:
    Database& database_;
};

}  // namespace devserver
