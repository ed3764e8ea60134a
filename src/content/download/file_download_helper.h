#pragma once

#include "content/download/file_configure.h"
#include "content/files/remote_file_metas.h"

// Downloads, checks and installs a list of files. `onCompleteAll` is told whether every one was installed,
// `onProgress` follows the running file, and `onDownloadCompleteOne` gets the number finished and the total.
class FileDownloadHelper {
public:
    // When a file that the game cannot do without fails, the run waits for the action given to `onFileRequireError`.
    static void StartDownloadListFile(RemoteFileSystem::RemoteFileList metas, Callback<bool> onCompleteAll,
                                      Callback<float> onProgress = {}, Callback<int, int> onDownloadCompleteOne = {},
                                      Callback<Action> onFileRequireError = {});
    static void StartDownloadListFile(FileConfigures filesDownload, Callback<bool> onCompleteAll,
                                      Callback<float> onProgress = {}, Callback<int, int> onDownloadCompleteOne = {});
};
