#pragma once

#include <cstdint>

#include "devserver/store/database.h"

namespace devserver {

/// When each account's offer of an event popup ends: set at the popup's first offer to the account, so that its
/// countdown runs down across fetches rather than starting again at each.
class PopupOffers {
public:
    explicit PopupOffers(Database& database);

    /// The end of the account's offer of the popup, in Unix seconds; `endIfFirst` is recorded when there is none yet.
    std::int64_t End(std::int64_t accountId, int eventId, std::int64_t endIfFirst);

private:
    Database& database_;
};

}  // namespace devserver
