#pragma once

#include "content/download/download_run.h"
#include "content/files/remote_file_metas.h"

// Downloads files of the manifest: mirror by mirror, and with the old economy's variant where there is one.
class DownloadTrigger final : public DownloadRun {
public:
    DownloadTrigger(RemoteFileSystem::RemoteFileList files, Listeners runListeners, Callback<Action> onRequireError);

private:
    bool IsListValid() const override;
    File Describe(int index) const override;
    void StartFile(int index) override;
    void StoreVersions(int index) override;

    void Attempt(int urlIndex);
    void OnAttemptGood();
    void OnAttemptFailed(int urlIndex, bool dontTryAgain);
    void Track(std::string_view eventName) const;

    const RemoteFileSystem::RemoteFileList listFileDown;
    const Callback<Action> onFileRequireError;
    // The file being fetched: first the record itself, and then a copy that describes its variant.
    std::shared_ptr<RemoteFileSystem::RemoteFileMeta> currentFileMeta;
    // The variant is still to come.
    bool hasOldEcoFile = false;
};
