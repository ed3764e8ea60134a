/*
 * Serves a shipped event season again and again by moving the times in two enciphered tables. The
 * constructor reads both tables to find the season's start and length; Serve turns a moment into a
 * season number and asks Moved for that season's files. Moved builds them on first use, the tables
 * together with the manifest and configuration that announce them, and keeps them in memory under
 * a lock. The shipped files on disk are only read.
 */
#include "devserver/routes/seasonal_tables.h"

#include <cmath>
#include <map>
#include <mutex>

#include "engine/core/json.h"
#include "engine/core/strings.h"
#include "engine/io/crypto.h"
#include "engine/io/files.h"

namespace devserver {

using namespace engine;

namespace {

constexpr const char* kSpecialTable = "table_special_event.json";
constexpr const char* kCollectionTable = "table_event_collection.json";
constexpr const char* kManifest = "remote_metas.txt";
constexpr const char* kRemoteConfig = "remote_config.json";
constexpr const char* kPointerPrefix = "REMOTE_ROOT_FILE_METAS";
constexpr const char* kTimeForm = "yyyy/MM/dd HH:mm:ss";
// Keeps the versions of moved files above the shipped ones for any season after 1900.
constexpr int kSeasonBase = 1000;

// Throws on any other form, so a malformed time stops the work instead of being moved to a wrong
// one.
DateTime ParseTime(const Json& text) {
    const auto time = DateTime::TryParseExact(text.AsString(), kTimeForm);
    if (!time) throw std::runtime_error("a seasonal table holds a time of another form: " + text.AsString());
    return *time;
}

// The special event is one row, the collection a list of them.
Json MoveRows(const Json& table, double days) {
    // Takes the row by value, so the shipped table stays as it was read. A missing time key is not
    // added. With seasons of 28 days, season 2 moves both times by 56 days.
    const auto move = [days](Json row) {
        for (const char* key : {"time_from", "time_to"}) {
            if (row.Has(key)) row[key] = ParseTime(row[key]).AddDays(days).ToString(kTimeForm);
        }
        return row;
    };
    if (table.IsObject()) return move(table);
    Json rows = Json::MakeArray();
    for (const Json& row : table.Items()) rows.Append(move(row));
    return rows;
}

// Only ever widens start and end, so calls for several tables add up to one span.
void Span(const Json& table, DateTime& start, DateTime& end) {
    const auto widen = [&](const Json& row) {
        if (row.Has("time_from")) start = std::min(start, ParseTime(row["time_from"]));
        if (row.Has("time_to")) end = std::max(end, ParseTime(row["time_to"]));
    };
    if (table.IsObject()) return widen(table);
    for (const Json& row : table.Items()) widen(row);
}

// A shipped version 5 becomes 1008 in season 3 and 1009 in season 4.
int RaisedVersion(const Json& version, int season) {
    return version.AsInt() + kSeasonBase + season;
}

}  // namespace

struct SeasonalTables::Season {
    std::map<std::string, std::string> files;
};

// The server's threads share what each season's files were made into.
struct SeasonalTables::Made {
    std::mutex guard;
    std::map<int, std::shared_ptr<const Season>> seasons;
};

SeasonalTables::SeasonalTables(std::string remoteFolder, std::string passPhrase)
    : remoteFolder_(std::move(remoteFolder)), passPhrase_(std::move(passPhrase)), made_(std::make_shared<Made>()) {
    // Starting from the opposite extremes lets the first time found replace each of them. Tables
    // without times leave start after end, which is refused below.
    DateTime start = DateTime::MaxValue();
    DateTime end = DateTime::MinValue();
    for (const char* name : {kSpecialTable, kCollectionTable}) {
        Span(Json::Parse(DataCipher::DecryptText(Files::Read(Files::Join(remoteFolder_, name)), passPhrase_)), start,
             end);
    }
    if (!(start < end)) throw std::runtime_error("the seasonal tables give no season");
    shippedStart_ = start;
    // Rounded up to whole days so that a move keeps the time of day: a span of 27.5 days gives
    // seasons of 28, with half a day between one end and the next start.
    seasonDays_ = std::ceil((end - start).TotalDays());
}

int SeasonalTables::SeasonAt(const DateTime& now) const {
    // Floor and not truncation, so a moment one day before the shipped start is in season -1
    // instead of 0. With 28 days, day 30 is in season 1.
    return static_cast<int>(std::floor((now.WithKind(shippedStart_.Kind()) - shippedStart_).TotalDays() / seasonDays_));
}

std::shared_ptr<const SeasonalTables::Season> SeasonalTables::Moved(int season) const {
    const std::lock_guard lock(made_->guard);
    // The entry stays empty until the work below succeeds, so a failed read or parse is tried
    // again on the next call.
    auto& kept = made_->seasons[season];
    if (kept) return kept;

    auto moved = std::make_shared<Season>();
    const auto read = [&](const char* name) { return Files::Read(Files::Join(remoteFolder_, name)); };
    Json manifest = Json::Parse(read(kManifest));
    Json loadings = Json::MakeArray();
    for (Json file : manifest["loadings"].Items()) {
        const std::string id = file["id"].AsString();
        if (id == kSpecialTable || id == kCollectionTable) {
            const Json shipped = Json::Parse(DataCipher::DecryptText(read(id.c_str()), passPhrase_));
            const std::string bytes =
                DataCipher::EncryptText(MoveRows(shipped, season * seasonDays_).Write(), passPhrase_);
            file["version"] = RaisedVersion(file["version"], season);
            // The digest is of the enciphered bytes, the very ones kept for sending, so the
            // manifest and the file agree.
            file["hash"] = Strings::ToUpper(Strings::ToHex(Crypto::Md5(bytes)));
            moved->files[id] = bytes;
        }
        loadings.Append(std::move(file));
    }
    manifest["loadings"] = std::move(loadings);
    moved->files[kManifest] = manifest.Write();

    const Json shippedConfig = Json::Parse(read(kRemoteConfig));
    Json config = shippedConfig;
    // Each pointer is JSON inside a string, so it is parsed, raised and written back as text. The
    // loop walks the shipped copy because config changes meanwhile.
    for (const auto& [name, value] : shippedConfig.Members()) {
        if (!name.starts_with(kPointerPrefix)) continue;
        Json pointer = Json::Parse(value.AsString());
        pointer["version"] = RaisedVersion(pointer["version"], season);
        config[name] = pointer.Write();
    }
    moved->files[kRemoteConfig] = config.Write();
    kept = std::move(moved);
    return kept;
}

std::optional<std::string> SeasonalTables::Serve(const std::string& name, const DateTime& now) const {
    if (name != kSpecialTable && name != kCollectionTable && name != kManifest && name != kRemoteConfig) {
        return std::nullopt;
    }
    const auto season = Moved(SeasonAt(now));
    const auto file = season->files.find(name);
    // A table that the manifest does not list was not moved, so it gives nothing as well.
    return file == season->files.end() ? std::nullopt : std::optional(file->second);
}

}  // namespace devserver
