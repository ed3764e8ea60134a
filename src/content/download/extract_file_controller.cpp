/*
 * Unpacks an archive into the folder it lies in. StartUnzip starts a routine that waits for the
 * end of the frame and then passes the result of TryUnzip to onFinish. A missing archive and an
 * IoError both arrive there as false.
 */
#include "content/download/extract_file_controller.h"

#include "content/download/download_rules.h"
#include "engine/io/compression.h"
#include "engine/io/files.h"

COMPONENT_FIELDS(ExtractFileController);

namespace {

bool TryUnzip(const std::string& fileName, const std::string& folderName, const std::string& destinationFolder) {
    const std::string archive = DownloadRules::PathInDataFolder(destinationFolder, fileName);
    if (!Files::Exists(archive)) return false;
    try {
        ZipUtil::Unzip(archive, Files::Join(Files::DataFolder(), destinationFolder));
        return true;
    } catch (const IoError& error) {
        Log::Warning(Format("{} of {} cannot be unpacked: {}", fileName, folderName, error.what()));
        return false;
    }
}

// The strings are copied into the routine, since it resumes after StartUnzip has returned and its
// reference parameters may no longer be valid.
Routine UnzipAtEndOfFrame(std::string fileName, std::string folderName, std::string destinationFolder,
                          Callback<bool> onFinish) {
    co_await EndOfFrame();
    // The callback runs outside TryUnzip's try block, so an IoError of its own is not mistaken for
    // a failed unpacking.
    onFinish(TryUnzip(fileName, folderName, destinationFolder));
}

}  // namespace

void ZipUtil::Unzip(const std::string& zipFilePath, const std::string& location) {
    Zip::Extract(zipFilePath, location);
}

void ExtractFileController::StartUnzip(const std::string& fileName, const std::string& folderName,
                                       const std::string& destinationFolder, Callback<bool> onFinish) {
    StartRoutine(UnzipAtEndOfFrame(fileName, folderName, destinationFolder, std::move(onFinish)));
}
