#pragma once

#include "devserver/store/database.h"
#include "engine/core/json.h"

namespace devserver {

/// The cloud copies of the players' saves: for each account, the JSON text of a map under each storage key.
class Saves {
public:
    explicit Saves(Database& database);

    /// Storage keys to JSON strings; empty for an account that has never pushed.
    engine::Json Snapshot(std::int64_t accountId);
    /// A member that is a string is a change set to merge, and one that is an object replaces its category. Throws
    /// for anything malformed.
    void Apply(std::int64_t accountId, const engine::Json& payload);
    void Clear(std::int64_t accountId);

private:
    engine::Json Merged(std::int64_t accountId, const std::string& category, const engine::Json& changeSet);

    Database& database_;
};

}  // namespace devserver
