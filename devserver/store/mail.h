#pragma once

#include <vector>

#include "devserver/store/database.h"
#include "engine/core/json.h"

namespace devserver {

struct Letter {
    std::int64_t id = 0;
    std::int64_t accountId = 0;
    /// What the letter is: "team_help" for a team mate's gift, and whatever later kinds come.
    std::string kind;
    std::int64_t senderId = 0;
    engine::Json content;
    std::string sent;
    bool claimed = false;
};

/// The players' inboxes. A gift is posted here in the same transaction as the deed that earns it, so that it is kept
/// exactly once, and it is claimed from here once.
class Mail {
public:
    explicit Mail(Database& database);

    Letter Post(Letter letter);
    /// Newest first.
    std::vector<Letter> Inbox(std::int64_t accountId);
    /// False when the letter is not the player's or was claimed before.
    bool Claim(std::int64_t accountId, std::int64_t letterId);

private:
    Database& database_;
};

}  // namespace devserver
