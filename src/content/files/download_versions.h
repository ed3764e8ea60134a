#pragma once

#include <string>

// The versions of what was downloaded, which are kept in the save. 0 is "not downloaded".
namespace DownloadVersions {

int Get(const std::string& key);
// The same, but a key that has no version yet is given 0.
int GetOrAdd(const std::string& key);
void Set(const std::string& key, int version);

}  // namespace DownloadVersions
