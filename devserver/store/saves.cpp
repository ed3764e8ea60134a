#include "devserver/store/saves.h"

namespace devserver {
namespace {

using namespace engine;

// It says whom the pushing device has signed in as, which must not replace another device's sign-in.
constexpr std::string_view kSignInCategory = "social_s";

Json ParseObject(const std::string& text) {
    Json json = text.empty() ? Json::MakeObject() : Json::Parse(text);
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
        snapshot[row[0]] = row[1];
    }
    return snapshot;
}

void Saves::Apply(std::int64_t accountId, const Json& payload) {
    if (!payload.IsObject()) throw JsonError("expected an object");
    for (const auto& [category, value] : payload.Members()) {
        if (category == kSignInCategory) continue;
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
    for (const auto& [key, value] : changeSet["ch"].Members()) content[key] = value;
    for (const Json& key : changeSet["del"].Items()) content.Remove(key.AsString());
    return content;
}

}  // namespace devserver
