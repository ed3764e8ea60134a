/*
 * Keeps each account's save as one row of JSON text per category. Apply takes a pushed payload and
 * either merges a change set into the stored category or replaces it whole, and Snapshot hands the
 * stored texts back.
 */
#include "devserver/store/saves.h"

#include <array>

#include "devserver/strict.h"
#include "engine/core/lists.h"

namespace devserver {
namespace {

using namespace engine;

// These say whom the pushing device has signed in as and what it has downloaded, which is not true of any other.
constexpr std::array<std::string_view, 3> kDeviceCategories = {"social_s", "social_i", "key_downloaded_i"};

Json ParseObject(const std::string& text) {
    // Empty text stands for an empty map, which lets Merged start from nothing when a category has
    // no row yet.
    Json json = text.empty() ? Json::MakeObject() : ParseStrictJson(text);
    if (!json.IsObject()) throw JsonError("expected an object");
    return json;
}

}  // namespace

Saves::Saves(Database& database) : database_(database) {
    database_.Run(R"(CREATE TABLE IF NOT EXISTS saves (
        account INTEGER REFERENCES accounts ON DELETE CASCADE, category TEXT, content TEXT,
        PRIMARY KEY (account, category)))");
}

Json Saves::Snapshot(std::int64_t accountId) {
    Json snapshot = Json::MakeObject();
    for (const Database::Row& row :
         database_.Run("SELECT category, content FROM saves WHERE account = ?", {accountId})) {
        // The content goes out as a JSON string holding JSON text, not as a nested object.
        snapshot[row[0]] = row[1];
    }
    return snapshot;
}

void Saves::Apply(std::int64_t accountId, const Json& payload) {
    if (!payload.IsObject()) throw JsonError("expected an object");
    for (const auto& [category, value] : payload.Members()) {
        // Skipped without an error, so the rest of the push still applies.
        if (Contains(kDeviceCategories, category)) continue;
        // A string holds the change set as JSON text of its own; an object carries the full new
        // content as text under "ch", and the stored row is not read.
        const Json content = value.IsString() ? Merged(accountId, category, ParseObject(value.AsString()))
                                              : ParseObject(value["ch"].AsString());
        database_.Run("INSERT OR REPLACE INTO saves VALUES (?, ?, ?)", {accountId, category, content.Write()});
    }
}

void Saves::Clear(std::int64_t accountId) {
    database_.Run("DELETE FROM saves WHERE account = ?", {accountId});
}

Json Saves::Merged(std::int64_t accountId, const std::string& category, const Json& changeSet) {
    const auto rows =
        database_.Run("SELECT content FROM saves WHERE account = ? AND category = ?", {accountId, category});
    Json content = ParseObject(rows.empty() ? "" : rows[0][0]);
    // Removals come after changes, so a key named in both ends up absent. Stored {"a":1,"b":2}
    // with "ch" {"a":5} and "del" ["b"] becomes {"a":5}.
    for (const auto& [key, value] : changeSet["ch"].Members()) content[key] = value;
    for (const Json& key : changeSet["del"].Items()) content.Remove(key.AsString());
    return content;
}

}  // namespace devserver
