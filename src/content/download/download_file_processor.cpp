/*
 * Fetches one address into memory, reporting progress each frame, and writes the file once the
 * whole body has arrived. The result callback comes last, after the write, so a receiver that
 * hears success can open the file.
 */
#include "content/download/download_file_processor.h"

#include "content/download/download_coroutine_runner.h"
#include "engine/io/files.h"
#include "engine/net/http.h"

namespace DownloadManager {

DownloadFileProcessor::DownloadFileProcessor(DownloadFileMeta meta, Callback<float> onProgress, DownloadResult onResult)
    : url(std::move(meta.Url)),
      savePath(std::move(meta.SavePath)),
      progressCallback(std::move(onProgress)),
      resultDownloadCallback(std::move(onResult)) {}

void DownloadFileProcessor::Run() const {
    // The routine gets a copy of this object, so the processor may be a temporary that dies right
    // after Run.
    DownloadCoroutineRunner::Instance()->StartRoutine(Download(*this));
}

Routine DownloadFileProcessor::Download(DownloadFileProcessor job) {
    job.progressCallback(0);
    const HttpRequest request = HttpRequest::Get(job.url).Send();
    while (!request.IsDone()) {
        job.progressCallback(request.Progress());
        co_await NextFrame();
    }
    // Progress reaches 1 on failure as well, so only the result callback tells how the transfer
    // ended.
    job.progressCallback(1);
    // An empty body counts as a failure, and the checks run in order so that nothing is written
    // after a failed request.
    const bool isStored = request.Succeeded() && !request.Body().empty() && job.Save(request.Body());
    // Both flags are the same: success gives (true, true), and failure gives (false, false), which
    // leaves another try open.
    job.resultDownloadCallback(isStored, isStored);
}

bool DownloadFileProcessor::Save(std::string_view body) const {
    try {
        Files::Write(savePath, body);
        return true;
    } catch (const IoError& error) {
        Log::Warning(error.what());
        return false;
    }
}

}  // namespace DownloadManager
