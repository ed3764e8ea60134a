/*
 * Starts a download run for either format of record and returns without a handle, so the caller
 * learns of progress and outcome only through the callbacks.
 */
#include "content/download/file_download_helper.h"

#include "content/download/deprecated_download_trigger.h"
#include "content/download/download_trigger.h"

void FileDownloadHelper::StartDownloadListFile(RemoteFileSystem::RemoteFileList metas, Callback<bool> onCompleteAll,
                                               Callback<float> onProgress, Callback<int, int> onDownloadCompleteOne,
                                               Callback<Action> onFileRequireError) {
    // The values are matched by position, so their order must follow the fields of Listeners.
    const DownloadRun::Listeners listeners{onCompleteAll, onProgress, onDownloadCompleteOne};
    // Without onFileRequireError, a required file that fails is given up like any other.
    Make<DownloadTrigger>(std::move(metas), listeners, std::move(onFileRequireError))->Run();
}

void FileDownloadHelper::StartDownloadListFile(FileConfigures filesDownload, Callback<bool> onCompleteAll,
                                               Callback<float> onProgress, Callback<int, int> onDownloadCompleteOne) {
    const DownloadRun::Listeners listeners{onCompleteAll, onProgress, onDownloadCompleteOne};
    Make<DeprecatedDownloadTrigger>(std::move(filesDownload), listeners)->Run();
}
