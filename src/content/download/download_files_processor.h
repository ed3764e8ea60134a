#pragma once

#include "content/download/download_file_processor.h"

namespace DownloadManager {

// Runs downloads one after another, each once. Made with `Make`, it keeps itself until the end.
class DownloadFilesProcessor : public Object {
public:
    // `onEnd` gets true whatever became of the jobs; `onStartOne` gets the job's number, from 1, and the total.
    DownloadFilesProcessor(std::vector<DownloadFileMeta> jobs, Callback<float> onProgress, DownloadResult onResultOnce,
                           Callback<bool> onEnd, Callback<int, int> onStartOne);

    void Run();

private:
    const std::vector<DownloadFileMeta> fileMetas;
    const int totalFile;
    int currentFileIndex = 0;
    const Callback<float> progressCallback;
    const DownloadResult resultDownloadOnceCallback;
    const Callback<bool> resultDownloadCallback;
    const Callback<int, int> startDownloadOneCallback;
};

}  // namespace DownloadManager
