/*
 * Reads one player's save from the device's folder and from the server's database, brings both to
 * the same shape, and lists where they disagree. DifferencesFromServer runs the whole path: a
 * forked child starts the managers and reads the device, its result comes back through a JSON
 * file, and the parent then takes the server's snapshot for the same user id and compares. Both
 * sides pass through Entries, so the same keys are ignored and each value is rewritten by the same
 * JSON writer before it is compared as text.
 */
#include "harness/server_copy.h"

#include <sys/wait.h>
#include <unistd.h>

#include "app/start_game.h"
#include "devserver/store/store.h"
#include "drive/sample.h"
#include "engine/io/files.h"
#include "harness/engine_test.h"
#include "server/login/data_login_utils.h"
#include "server/sync/data_sync_utils.h"

namespace {

// The server keeps no copy of these: they say whom the device signed in as and what it downloaded.
const std::set<std::string> kDeviceCategories = {"social_s", "social_i", "key_downloaded_i"};

// Empty text counts as an empty map and is never parsed. Values stay JSON text, so no type has to
// be known to compare them.
std::map<std::string, std::string> Entries(std::string_view category, const std::string& text) {
    std::map<std::string, std::string> entries;
    if (text.empty()) return entries;
    const Json map = Json::Parse(text);
    for (const auto& [key, value] : map.Members()) {
        if (!DataSyncUtils::IsIgnoredKey(category, key)) entries[key] = value.Write();
    }
    return entries;
}

// Each pair brings its own leading space, so the result can follow a word or a colon directly, and
// an empty map adds nothing.
std::string Describe(const std::map<std::string, std::string>& entries) {
    std::string text;
    for (const auto& [key, value] : entries) text += Format(" {}={}", key, value);
    return text;
}

}  // namespace

SyncedSave DeviceSave(const std::string& dataFolder, int& userId) {
    StartManagers({.dataDir = dataFolder, .offline = true});
    drive::SkipBoot();
    userId = DataLoginUtils::SyncUserId();
    SyncedSave save;
    const Json whole = Json::Parse(DataSyncUtils::ToJson());
    for (const auto& [category, change] : whole.Members()) {
        // A category skipped here gets no entry at all, while one that is kept gets an entry even
        // when its map is empty.
        if (kDeviceCategories.contains(category) || DataSyncUtils::IsIgnoredKey(category, "")) continue;
        // The category's map is itself JSON text inside the outer JSON, hence the second parse in
        // Entries.
        save[category] = Entries(category, change["ch"].AsString());
    }
    return save;
}

// The child's memory is lost to the parent, so the save travels through a file beside the folder:
// "x/player" gives "x/player-save.json".
SyncedSave DeviceSaveApart(const std::string& dataFolder, int& userId) {
    const std::string out = dataFolder + "-save.json";
    const pid_t child = fork();
    if (child == 0) {
        // No exception may leave the child, or it would unwind into its copy of the test runner
        // and carry on as a second one.
        try {
            int id = 0;
            Json written = Json::MakeObject();
            for (const auto& [category, entries] : DeviceSave(dataFolder, id)) {
                Json map = Json::MakeObject();
                for (const auto& [key, value] : entries) map[key] = value;
                written[category] = map;
            }
            Files::Write(out, Json{{"user", id}, {"save", written}}.Write());
            // Ends the child without the exit handlers and static destructors that it inherited
            // from the test process.
            _exit(0);
        } catch (const std::exception& error) {
            std::fprintf(stderr, "the save was not read: %s\n", error.what());
            _exit(1);
        }
    }
    int status = 0;
    waitpid(child, &status, 0);
    // The file is read only after a clean exit; a child ended by a signal fails the first check.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error("the device's save was not read");
    const Json read = Json::Parse(Files::Read(out));
    userId = read["user"].AsInt();
    SyncedSave save;
    for (const auto& [category, entries] : read["save"].Members()) {
        for (const auto& [key, value] : entries.Members()) save[category][key] = value.AsString();
    }
    return save;
}

SyncedSave ServerSave(const std::string& serverDatabase, int userId, const std::set<std::string>& categories) {
    const Json snapshot = devserver::Store(serverDatabase).saves.Snapshot(userId);
    SyncedSave save;
    // Each category asked for gets an entry, empty if the server has none. SaveDifferences walks
    // the server's side only, so without it a category held by the device alone would go
    // unreported.
    for (const std::string& category : categories) {
        save[category] = Entries(category, snapshot.Has(category) ? snapshot[category].AsString() : "");
    }
    for (const auto& [category, text] : snapshot.Members()) {
        if (!save.contains(category) && !kDeviceCategories.contains(category)) {
            save[category] = Entries(category, text.AsString());
        }
    }
    return save;
}

std::vector<std::string> SaveDifferences(SyncedSave onDevice, SyncedSave onServer,
                                         const std::set<std::string>& droppedKeys) {
    for (SyncedSave* save : {&onDevice, &onServer}) {
        for (auto& [category, entries] : *save) {
            for (const std::string& key : droppedKeys) entries.erase(key);
        }
    }
    std::vector<std::string> differences;
    for (const auto& [category, entries] : onServer) {
        const auto device = onDevice.find(category);
        if (device == onDevice.end()) {
            if (!entries.empty())
                differences.push_back(category + ", which only the server holds:" + Describe(entries));
            continue;
        }
        if (device->second == entries) continue;
        std::map<std::string, std::string> onlyDevice, onlyServer;
        // A key whose values differ lands in both lists: 4 on the device and 3 on the server reads
        // "the device has key=4; the server has key=3".
        for (const auto& [key, value] : device->second) {
            if (!entries.contains(key) || entries.at(key) != value) onlyDevice[key] = value;
        }
        for (const auto& [key, value] : entries) {
            if (!device->second.contains(key) || device->second.at(key) != value) onlyServer[key] = value;
        }
        differences.push_back(
            Format("{}: the device has{}; the server has{}", category, Describe(onlyDevice), Describe(onlyServer)));
    }
    return differences;
}

std::vector<std::string> DifferencesFromServer(const std::string& dataFolder, const std::string& serverFolder) {
    int userId = 0;
    const SyncedSave onDevice = DeviceSaveApart(dataFolder, userId);
    if (userId == 0) return {"the device never logged in"};
    std::set<std::string> categories;
    for (const auto& [category, entries] : onDevice) categories.insert(category);
    return SaveDifferences(onDevice, ServerSave(Files::Join(serverFolder, "server.db"), userId, categories),
                           {"spo_lt"});
}
