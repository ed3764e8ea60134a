/*
 * Builds a file id from the end of the download path: "a/b/c.zip" gives "c.zip" when id_res is
 * below 1, and "b/c.zip" otherwise.
 */
#include "content/bundles/asset_model.h"

std::string AssetModel::GetFileId() const {
    const std::vector<std::string> segments = Strings::Split(download_path, '/');
    if (id_res < 1) return segments.back();
    return segments.size() < 2 ? "" : segments[segments.size() - 2] + "/" + segments.back();
}
