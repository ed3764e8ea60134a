#pragma once

#include "engine/engine.h"

// The files that popups bring: window bundles, map buttons and videos. They come only from the game's own file host,
// each with the digest that its popup record gives, and are used only while they match it.
namespace EventPopupFiles {

// Larger files are not taken.
constexpr size_t kMaxBytes = 16 * 1024 * 1024;

// Only addresses on the file host, which the request layer resolves against the server setting.
bool IsAllowedAddress(std::string_view url);
// The file's place in the data folder, named by the MD5 text of its address.
std::string PathOf(const std::string& url);
// Whether the file of this address is on disk and matches the digest. A file that does not match is removed.
bool IsReady(const std::string& url, const std::string& sha256);

struct Job {
    std::string url;
    std::string sha256;
};
// Fetches the files that are not ready, one after another; each is checked once it has arrived, and removed when it
// fails. `onEnd` runs once every job was tried, at once when there is none.
void Fetch(std::vector<Job> jobs, Action onEnd);

}  // namespace EventPopupFiles
