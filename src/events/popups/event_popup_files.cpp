/*
 * Turns a popup file's address and SHA-256 digest into a checked file on disk. Fetch drops the
 * jobs that it cannot or need not download, hands the others to the download processor and then
 * runs IsReady on each; later callers ask IsReady again before they use a file. Matches are
 * remembered in Verified(), so a good file is read and hashed once per path and digest.
 */
#include "events/popups/event_popup_files.h"

#include "content/download/download_files_processor.h"
#include "content/download/download_rules.h"
#include "engine/core/fresh_start.h"
#include "engine/io/crypto.h"
#include "engine/io/files.h"
#include "events/popups/event_popup_manager.h"
#include "foundation/utilities/md5_utils.h"

namespace EventPopupFiles {
namespace {

constexpr std::string_view kFileHost = "/files/";

// A digest is checked once a run for each file and digest, since bundles can be large.
std::set<std::string>& Verified() {
    static std::set<std::string> verified;
    static const FreshStart::Keep atLaunch{verified};
    return verified;
}

}  // namespace

bool IsAllowedAddress(std::string_view url) {
    // The address has to be a plain path: "/files/a.bin" passes, while "/files/../a" and
    // "/files/a?x" are refused.
    if (!url.starts_with(kFileHost) || url.find("..") != std::string_view::npos) return false;
    return std::ranges::none_of(url, [](char c) { return c == '\\' || c == '?' || c == '#' || c < ' '; });
}

std::string PathOf(const std::string& url) {
    return DownloadRules::PathInDataFolder(EventPopupManager::EVENT_POPUP_SAVE_PATH, Md5Utils::CreateMD5Hash(url));
}

bool IsReady(const std::string& url, const std::string& sha256) {
    if (!IsAllowedAddress(url) || sha256.empty()) return false;
    const std::string path = PathOf(url);
    if (path.empty() || !Files::Exists(path)) return false;
    // The digest is part of the key, so a new digest for a known address is checked afresh, and an
    // outdated file under that path is then removed.
    const std::string key = path + "|" + sha256;
    if (Verified().contains(key)) return true;
    const std::string bytes = Files::Read(path);
    if (bytes.size() > kMaxBytes || !Strings::EqualsIgnoreCase(Strings::ToHex(Crypto::Sha256(bytes)), sha256)) {
        Log::Error(Format("The popup file of {0} does not match its digest, and is removed", url));
        Files::Delete(path);
        return false;
    }
    Verified().insert(key);
    return true;
}

void Fetch(std::vector<Job> jobs, Action onEnd) {
    std::vector<DownloadManager::DownloadFileMeta> metas;
    std::vector<Job> wanted;
    for (Job& job : jobs) {
        // IsReady also answers false for a refused address or an empty digest, so both are tested
        // first; otherwise such a job would be downloaded.
        if (!IsAllowedAddress(job.url) || job.sha256.empty() || IsReady(job.url, job.sha256)) continue;
        metas.push_back({job.url, PathOf(job.url)});
        // Moved last, because the meta above still needs `job.url`.
        wanted.push_back(std::move(job));
    }
    if (metas.empty()) return onEnd();
    Make<DownloadManager::DownloadFilesProcessor>(
        std::move(metas), Callback<float>{}, DownloadManager::DownloadResult{},
        [wanted, onEnd](bool) {
            // What arrived is checked now, so that a bad file is gone before anything looks for it.
            for (const Job& job : wanted) IsReady(job.url, job.sha256);
            onEnd();
        },
        Callback<int, int>{})
        ->Run();
}

}  // namespace EventPopupFiles
