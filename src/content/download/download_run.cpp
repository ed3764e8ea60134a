/*
 * Downloads a list of files one at a time and then installs them in list order. Each file goes
 * from NextDownload to the subclass's StartFile and through Fetch, and ends in FileDone or GiveUp,
 * which both lead back to NextDownload. Once the finished count reaches the total, ApplyFrom moves
 * the files out of their "temp" folders and unpacks the archives. A file that fails does not stop
 * the rest, but it makes the final result false.
 */
#include "content/download/download_run.h"

#include "content/download/download_coroutine_runner.h"
#include "content/download/download_file_processor.h"
#include "content/download/download_rules.h"
#include "content/download/extract_file_controller.h"
#include "content/download/file_verifier.h"
#include "data/rules/game_utils.h"
#include "engine/io/files.h"
#include "foundation/events/notification_center.h"
#include "ui/analytics/game_analytic_manager.h"

namespace {

constexpr float kPauseBeforeFile = 0.25f;

// A leftover only takes up room, so it is no reason to fail the run.
void Discard(const std::string& path) {
    try {
        if (Files::Exists(path)) Files::Delete(path);
    } catch (const IoError& error) {
        Log::Warning(error.what());
    }
}

}  // namespace

std::string DownloadRun::File::TempPath(const std::string& fileName) const {
    // The waiting folder lies inside the file's own: folder "a" and name "b.zip" give
    // "a/temp/b.zip" below the data folder.
    return DownloadRules::PathInDataFolder(Files::Join(folder, "temp"), fileName);
}

std::string DownloadRun::File::TargetPath(const std::string& fileName) const {
    return DownloadRules::PathInDataFolder(folder, fileName);
}

DownloadRun::DownloadRun(int fileCount, Listeners runListeners)
    : listeners(std::move(runListeners)), countFileNeedDownload(fileCount) {}

void DownloadRun::Run() {
    if (IsListValid()) {
        NextDownload();
    } else {
        listeners.onComplete(false);
    }
}

void DownloadRun::NextDownload() {
    const auto startOrApply = Bind([this] {
        // A valid list without files gets here with 0 == 0, installs nothing and completes with
        // true.
        if (countFileDownloaded == countFileNeedDownload) {
            ApplyFrom(0);
            return;
        }
        current = Describe(countFileDownloaded);
        StartFile(countFileDownloaded);
    });
    DownloadCoroutineRunner::RunAfter(kPauseBeforeFile, startOrApply);
}

void DownloadRun::Fetch(const std::string& url, const std::string& fileName, const std::string& hash,
                        Callback<bool, bool> onResult) {
    const std::string path = current.TempPath(fileName);
    // Path and hash are captured by value because the result can arrive after Fetch has returned.
    // A bad file is discarded at once, so it cannot be installed later.
    const auto verify = [path, hash, onResult](bool isStored, bool dontTryAgain) {
        const bool isGood = isStored && (DownloadRules::Switches().IgnoreHash || FileVerifier::IsValid(hash, path));
        if (!isGood) Discard(path);
        onResult(isGood, dontTryAgain);
    };
    // These cases end before any transfer and with dontTryAgain set, so no other mirror is tried.
    // Once a file of group 3 is given up, for example, the later files of group 3 are refused
    // here.
    if (url.empty() || path.empty() || HasGroupFailed(current) || !GameUtils::HasInternet()) {
        verify(false, true);
        return;
    }
    DownloadManager::DownloadFileProcessor({url, path}, Bind([this](float p) { Progress(p); }), verify).Run();
    GameAnalyticManager::StartTimeDownload();
}

void DownloadRun::Progress(float progress) const {
    listeners.onProgress(progress);
    // Listeners get the fraction and observers a percentage: 0.5 is posted as 50.
    NotificationCenter::DefaultCenter()->PostNotification("navi" + current.id, {Json(progress * 100)});
}

void DownloadRun::ForgetGroupFailure() {
    failedGroups.erase(current.groupId);
}

void DownloadRun::FileDone() {
    // Files that were given up are counted too, or the run would never reach its total.
    listeners.onCompleteOne(++countFileDownloaded, countFileNeedDownload);
    NextDownload();
}

void DownloadRun::GiveUp() {
    // Ids below 1 stand for no group, so such a failure does not affect other files.
    if (current.groupId >= 1) failedGroups.insert(current.groupId);
    givenUp.insert(current.id);
    isError = true;
    FileDone();
}

void DownloadRun::ApplyFrom(int first) {
    for (int index = first; index < countFileNeedDownload; ++index) {
        const File file = Describe(index);
        if (givenUp.contains(file.id)) continue;
        // Only archives are dropped with their group; a plain file that arrived is still
        // installed. The error needs no setting here, as GiveUp set it when it recorded the group.
        if (file.isZip && HasGroupFailed(file)) {
            Discard(file.TempPath(file.name));
            continue;
        }
        if (!MoveIntoPlace(file)) {
            isError = true;
        } else if (file.isZip) {
            // Unpacking finishes later, so the loop stops here and Extract resumes it at the next
            // index. With an archive at 1 of three files, this call handles 0 and 1, and
            // ApplyFrom(2) does the rest and reports the result.
            Extract(index, file);
            return;
        } else {
            StoreVersions(index);
        }
    }
    listeners.onComplete(!isError);
}

bool DownloadRun::MoveIntoPlace(const File& file) {
    if (!Files::Exists(file.TempPath(file.name))) return true;
    try {
        Files::Move(file.TempPath(file.name), file.TargetPath(file.name));
        if (!file.variantName.empty()) Files::Move(file.TempPath(file.variantName), file.TargetPath(file.variantName));
        return true;
    } catch (const IoError& error) {
        Log::Warning(error.what());
        return false;
    }
}

void DownloadRun::Extract(int index, const File& file) {
    // The archive's path is copied because `file` is a local of ApplyFrom and is gone when the
    // callback runs. The version is stored only after a successful unpacking.
    const auto onExtracted = Bind([this, index, archive = file.TargetPath(file.name)](bool isUnpacked) {
        if (isUnpacked) {
            StoreVersions(index);
        } else {
            isError = true;
        }
        Discard(archive);
        ApplyFrom(index + 1);
    });
    ExtractFileController::Instance()->StartUnzip(file.name, file.folder, file.folder, onExtracted);
}
