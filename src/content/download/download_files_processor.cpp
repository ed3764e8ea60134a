/*
 * Works through a list of downloads in sequence, where each result starts the next by calling Run
 * again. The current index is the only state that changes between jobs.
 */
#include "content/download/download_files_processor.h"

namespace DownloadManager {

DownloadFilesProcessor::DownloadFilesProcessor(std::vector<DownloadFileMeta> jobs, Callback<float> onProgress,
                                               DownloadResult onResultOnce, Callback<bool> onEnd,
                                               Callback<int, int> onStartOne)
    : fileMetas(std::move(jobs)),
      totalFile(Count(fileMetas)),
      progressCallback(std::move(onProgress)),
      resultDownloadOnceCallback(std::move(onResultOnce)),
      resultDownloadCallback(std::move(onEnd)),
      startDownloadOneCallback(std::move(onStartOne)) {}

void DownloadFilesProcessor::Run() {
    if (currentFileIndex >= totalFile) {
        // An empty list ends here at once, without a start or a single result.
        resultDownloadCallback(true);
        return;
    }
    const auto onResult = Bind([this](bool isSuccess, bool dontTryAgain) {
        // The result is passed on before the next job starts, and a failure moves on just as a
        // success does.
        resultDownloadOnceCallback(isSuccess, dontTryAgain);
        Run();
    });
    DownloadFileProcessor(fileMetas[currentFileIndex], progressCallback, onResult).Run();
    // The increment gives the number from 1 and also points the next Run at the following job: two
    // jobs report 1 of 2, then 2 of 2.
    startDownloadOneCallback(++currentFileIndex, totalFile);
}

}  // namespace DownloadManager
