/*
 * Runs the downloads of manifest records, trying a file's addresses in order. StartFile chooses
 * the record, Attempt hands one address to Fetch, and the result goes to OnAttemptGood or
 * OnAttemptFailed. Where an old economy variant exists, it is fetched in a second pass before the
 * file counts as done. When no further address is to be tried, the version on the device decides
 * whether the file can be given up.
 */
#include "content/download/download_trigger.h"

#include "content/files/file_service.h"
#include "content/files/remote_file_meta_validator.h"
#include "ui/analytics/game_analytic_manager.h"

using namespace RemoteFileSystem;

DownloadTrigger::DownloadTrigger(RemoteFileList files, Listeners runListeners, Callback<Action> onRequireError)
    : DownloadRun(Count(files), std::move(runListeners)),
      listFileDown(std::move(files)),
      onFileRequireError(std::move(onRequireError)) {}

bool DownloadTrigger::IsListValid() const {
    return RemoteFileMetaValidator::Validate(listFileDown);
}

DownloadRun::File DownloadTrigger::Describe(int index) const {
    const RemoteFileMeta& meta = *listFileDown[index];
    const bool hasVariant = FileService::Instance()->HasOldEcoFile(meta.Id);
    return {.id = meta.Id,
            .folder = meta.SavePath,
            .name = meta.FileName,
            .variantName = hasVariant ? FileService::GetOldNameFile(meta.FileName) : "",
            .isZip = meta.IsZip,
            .groupId = meta.GroupId};
}

void DownloadTrigger::StartFile(int index) {
    currentFileMeta = listFileDown[index];
    hasOldEcoFile = FileService::Instance()->HasOldEcoFile(currentFileMeta->Id);
    Attempt(0);
}

void DownloadTrigger::Attempt(int urlIndex) {
    Track("DownloadFile_Start");
    const auto onResult = Bind([this, urlIndex](bool isGood, bool dontTryAgain) {
        if (isGood) {
            OnAttemptGood();
        } else {
            OnAttemptFailed(urlIndex, dontTryAgain);
        }
    });
    const std::vector<std::string>& urls = currentFileMeta->DownloadUrls;
    // An index outside the list becomes an empty address, which Fetch refuses, so a record without
    // addresses fails in the ordinary way.
    Fetch(IsIndexIn(urls, urlIndex) ? urls[urlIndex] : "", currentFileMeta->FileName, currentFileMeta->Hash, onResult);
}

void DownloadTrigger::OnAttemptGood() {
    if (!hasOldEcoFile) {
        Track("DownloadFile_Complete");
        FileDone();
        return;
    }
    // Cleared before the second pass, so that its success finishes the file instead of asking for
    // the variant again.
    hasOldEcoFile = false;
    // The record is shared with listFileDown, which Describe and StoreVersions read again while
    // installing. Changing it in place would make them see the variant's name.
    currentFileMeta = currentFileMeta->Clone();
    RemoteFileMeta& variant = *currentFileMeta;
    variant.FileName = FileService::GetOldNameFile(variant.FileName);
    variant.DownloadUrls = variant.OldEcoDownloadUrls;
    if (!variant.OldEcoHash.empty()) variant.Hash = variant.OldEcoHash;
    Attempt(0);
}

void DownloadTrigger::OnAttemptFailed(int urlIndex, bool dontTryAgain) {
    // With two addresses, a failure at 0 moves on to 1; a failure at 1 finds no index 2 and goes
    // on below.
    if (!dontTryAgain && IsIndexIn(currentFileMeta->DownloadUrls, urlIndex + 1)) {
        Track("DownloadFile_Retry");
        Attempt(urlIndex + 1);
        return;
    }
    // With version 3 on the device and a RequireVersion of 5 the file is required; with 5 on the
    // device it can be given up.
    const bool isRequired =
        FileService::Instance()->GetVersionInDevice(currentFileMeta->Id) < currentFileMeta->RequireVersion;
    if (isRequired) Track("DownloadFile_Error");
    if (!isRequired || !onFileRequireError) {
        GiveUp();
        return;
    }
    // The run rests until this action is called. It starts again at the first address of whichever
    // failed, the file or its variant.
    onFileRequireError(Bind([this] {
        ForgetGroupFailure();
        Attempt(0);
    }));
}

void DownloadTrigger::StoreVersions(int index) {
    const RemoteFileMeta& meta = *listFileDown[index];
    // A pack stores no version under its own id, only one for each file it carries.
    if (const auto* pack = dynamic_cast<const PackFileMeta*>(&meta)) {
        for (const PackFileContentItemMeta& item : pack->Contents) {
            FileService::Instance()->SaveVersionInDevice(item.Id, item.Version);
        }
    } else {
        FileService::Instance()->SaveVersionInDevice(meta.Id, meta.Version);
    }
}

void DownloadTrigger::Track(std::string_view eventName) const {
    GameAnalyticManager::TrackEvent(eventName,
                                    {{"file_id", currentFileMeta->Id}, {"version", currentFileMeta->Version}});
}
