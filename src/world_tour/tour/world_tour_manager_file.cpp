/*
 * Brings in the tour's level file and lays its values over a restaurant's own rows. The file comes
 * from the cache when the recorded version is high enough, else from the event's address, and its
 * text is then read as enciphered or plain JSON. The version is recorded only after the text has
 * been read, so a broken file never counts as installed.
 */
#include "data/cipher/encrypt_utils.h"
#include "data/save/data_manager.h"
#include "data/save/data_utils.h"
#include "engine/net/http.h"
#include "foundation/utilities/md5_utils.h"
#include "kitchen/level_data/gameplay_data_manager.h"
#include "world_tour/tour/world_tour_manager.h"

using Gameplay::GameplayDataRow;

namespace {

constexpr const char* kVersionKey = "world_tour_ver";

std::string Folder() {
    return Files::DataPath("world_tour");
}

// Tries the enciphered form first and falls back to plain JSON, so both forms load. A failure is
// logged only when neither reads, with both errors.
std::optional<WorldTourFileData> ReadFile(const std::string& text) {
    std::optional<WorldTourFileData> file;
    std::string deciphered;
    try {
        deciphered = EncryptUtils::DecryptStringDefault(text);
        file = ParseJson<WorldTourFileData>(deciphered);
    } catch (const std::exception& cipherError) {
        try {
            file = ParseJson<WorldTourFileData>(text);
        } catch (const std::exception& plainError) {
            Log::Info(Format("LoadWorldTourData 2222 : {}", plainError.what()));
            Log::Info(Format("LoadWorldTourData 1111 : {}", cipherError.what()));
            return std::nullopt;
        }
    }
    return file;
}

}  // namespace

// The name is a hash of the address, so a new address leads to a new file and no character of it
// can upset the path.
std::string WorldTourManager::GetFilePath(const std::string& url) {
    return Files::Join(Folder(), Md5Utils::CreateMD5Hash(url) + ".json");
}

void WorldTourManager::LoadWorldTourData() {
    if (!event_data()) return;
    LoadFileData([](const std::string* text) {
        if (!text || text->empty()) {
            Log::Info("text is EMPTY");
            return;
        }
        // Asked for again because a download may end after the event has been cleared.
        const WorldTourEventData* event = event_data();
        std::optional<WorldTourFileData> file = ReadFile(*text);
        if (!file) {
            // A file that does not read is not kept, so that the next load fetches it again.
            if (event) Files::Delete(GetFilePath(event->file_url));
            return;
        }
        // The version is the one inside the file, not the event's. If the event asks for 5 and the
        // file says 4, then 4 is stored and the next load downloads again.
        DataManager::GetDataModel().downloadKey->SetInt(kVersionKey, file->file_version);
        worldTourFileData = std::move(file);
    });
}

void WorldTourManager::LoadFileData(const Callback<const std::string*>& onLoaded) {
    const WorldTourEventData* event = event_data();
    if (!event) return;
    const std::string path = GetFilePath(event->file_url);
    const int installed = DataManager::GetDataModel().downloadKey->GetInt(kVersionKey);
    // One version number serves all addresses, so the file must exist as well: an event with a new
    // address but the same version still downloads.
    if (installed >= event->file_version && Files::Exists(path)) {
        if (const std::optional<std::string> cached = Files::TryRead(path)) {
            // The text is a local of this function, so the callback must copy what it wants to
            // keep.
            onLoaded(&*cached);
            return;
        }
        Files::Delete(path);
    }
    DownloadFile(onLoaded);
}

void WorldTourManager::DownloadFile(const Callback<const std::string*>& onLoaded) {
    const WorldTourEventData* event = event_data();
    if (!event || event->file_url.empty()) {
        Log::Info("DownloadFile NULL");
        onLoaded(nullptr);
        return;
    }
    // Copied, since the event may be replaced before the reply; the body is then still stored
    // under the address it came from.
    const std::string url = event->file_url;
    HttpRequest::Get(url).Send([onLoaded, url](const HttpRequest& request) {
        if (!request.Succeeded() || request.Body().empty()) {
            onLoaded(nullptr);
            return;
        }
        // Written whole before its version can be recorded.
        try {
            Files::Write(GetFilePath(url), request.Body());
        } catch (const std::exception& error) {
            DataUtils::LogException("WorldTourManager", error);
        }
        // A failed write is only logged, and the text is still used for this run.
        onLoaded(&request.Body());
    });
}

// The first matching row wins, and the pointer is valid until worldTourFileData is replaced.
const GameplayDataRow* WorldTourManager::GetCustomGamePlayDataRow(int restId, int lvl, int tier) {
    if (!worldTourFileData) return nullptr;
    for (const GameplayDataRow& row : worldTourFileData->data) {
        if (row.rest_id == restId && row.level == lvl && row.tier == tier) return &row;
    }
    return nullptr;
}

// A copy, so that the normal level of the same number keeps its own values.
std::optional<GameplayDataRow> WorldTourManager::MakeTourRow(int restId, int lvl, int tier) {
    std::shared_ptr<const GameplayDataRow> own;
    try {
        own = Gameplay::GameplayDataManager::Instance()->GetGameplayData(restId, lvl, tier);
    } catch (const std::exception& error) {
        DataUtils::LogException("WorldTourManager", error);
    }
    if (!own) return std::nullopt;
    GameplayDataRow row = own->CloneObject();
    if (const GameplayDataRow* custom = GetCustomGamePlayDataRow(restId, lvl, tier)) {
        // In the file, -1 means that the restaurant's own value stays. A row with winScore 500 and
        // timeLevel -1 changes the goal and keeps the time; 0 is a real value and does replace.
        if (custom->isFinish != -1) row.isFinish = custom->isFinish;
        if (custom->winScore != -1) row.winScore = custom->winScore;
        if (custom->timeCusWait != -1) row.timeCusWait = custom->timeCusWait;
        if (custom->timeLevel != -1) row.timeLevel = custom->timeLevel;
    }
    return row;
}
