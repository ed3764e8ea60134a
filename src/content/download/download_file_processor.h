#pragma once

#include "engine/engine.h"

namespace DownloadManager {

struct DownloadFileMeta {
    std::string Url;
    // The full path of the file to write.
    std::string SavePath;
};

// (isSuccess, dontTryAgain): a failed transfer may be tried again from another mirror.
using DownloadResult = Callback<bool, bool>;

// Fetches one address into one file, which changes only on success. It always reports, and need not be kept.
class DownloadFileProcessor {
public:
    DownloadFileProcessor(DownloadFileMeta meta, Callback<float> onProgress, DownloadResult onResult);

    void Run() const;

private:
    static Routine Download(DownloadFileProcessor job);
    bool Save(std::string_view body) const;

    std::string url;
    std::string savePath;
    Callback<float> progressCallback;
    DownloadResult resultDownloadCallback;
};

}  // namespace DownloadManager
