/*
 * Both loaders read table_audio.json and pass the result through one step, which hands it to the
 * AudioManager and returns it.
 */
#include "ui/audio/table_audio.h"

#include "content/files/file_service.h"
#include "ui/audio/audio_manager.h"

namespace {

const std::string kFileId = "table_audio.json";

std::shared_ptr<TableAudio> HandToManager(const std::shared_ptr<TableAudio::Lists>& lists) {
    // Thrown before the manager is touched, so a failed load leaves its earlier lists in place.
    if (!lists) throw Error(kFileId + " holds no lists");
    AudioManager::Instance()->GetPathAudioFromJson(*lists);
    return std::make_shared<TableAudio>(TableAudio{*lists});
}

}  // namespace

std::shared_ptr<TableAudio> TableAudio::LoadCfg() {
    return HandToManager(FileService::LoadJsonFile<Lists>(kFileId));
}

std::shared_ptr<TableAudio> TableAudio::LoadInBuildCfg() {
    return HandToManager(FileService::LoadJsonFileInBuild<Lists>(kFileId));
}
