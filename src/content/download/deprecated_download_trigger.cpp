/*
 * Supplies DownloadRun with its steps for a keyed file list: checking the list, describing an
 * entry, starting its transfer and recording its version. An entry's position in the list serves
 * as its index, which is why the list is const. A good transfer ends in FileDone, while a failed
 * one calls GiveUp or offers a retry of the same file.
 */
#include "content/download/deprecated_download_trigger.h"

#include "content/download/download_define.h"
#include "content/files/scene_download_data.h"

// The base is initialised before the members, so the files are counted before the list is moved
// away.
DeprecatedDownloadTrigger::DeprecatedDownloadTrigger(FileConfigures files, Listeners runListeners)
    : DownloadRun(Count(files), std::move(runListeners)), listFileDown(std::move(files)) {}

bool DeprecatedDownloadTrigger::IsListValid() const {
    return FileConfigureValidator::ValidateFileConfigures(listFileDown);
}

DownloadRun::File DeprecatedDownloadTrigger::Describe(int index) const {
    const auto& [key, file] = Entry(index);
    return {.id = key,
            .folder = file.save_path.value_or(""),
            .name = file.name_file,
            .isZip = file.is_zip == 1,
            .groupId = file.group_id};
}

void DeprecatedDownloadTrigger::StartFile(int index) {
    const auto onResult = Bind([this, index](bool isGood, bool) {
        if (isGood) {
            FileDone();
        } else {
            OnAttemptFailed(index);
        }
    });
    const FileConfigure& file = Entry(index).second;
    Fetch(file.path_download, file.name_file, file.hash, onResult);
}

void DeprecatedDownloadTrigger::OnAttemptFailed(int index) {
    const auto& [key, file] = Entry(index);
    // With version 3 on the device, a require_version of 5 makes the file required, and one of 3
    // does not.
    const bool isRequired = DownloadDefine::GetFileVersionInDevice(key) < file.require_version;
    const Ref<SceneDownloadData> loadingScene = SceneDownloadData::Instance();
    // The retry popup belongs to the loading scene, so without that scene even a required file
    // gives up.
    if (!isRequired || !loadingScene) {
        GiveUp();
        return;
    }
    loadingScene->ShowPopupRetry(Bind([this, index] {
        // The group's failure is cleared before the file starts again, so the new attempt does not
        // begin with the old one on record.
        ForgetGroupFailure();
        StartFile(index);
    }));
}

void DeprecatedDownloadTrigger::StoreVersions(int index) {
    const auto& [key, file] = Entry(index);
    DownloadDefine::SetFileVersionInLocal(key, file.version);
}
