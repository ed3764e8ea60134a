/*
 * Turns manifest text into records and looks restaurants up by id, with null for an id that is not
 * listed.
 */
#include "content/files/remote_file_metas.h"

namespace RemoteFileSystem {

bool RemoteRestaurantMeta::ContainFile(const std::string& id) const {
    return AnyOf(FileMetas, [&](const auto& file) { return file->Id == id; });
}

std::optional<RemoteFileMetas> RemoteFileMetas::TryParse(std::string_view text) {
    try {
        const Json json = Json::Parse(text);
        // A server's error reply can be sound JSON too.
        if (!json["loadings"].IsArray()) return std::nullopt;
        RemoteFileMetas manifest = FromJson<RemoteFileMetas>(json);
        // A null entry in a list would be read as a null pointer. Such entries are dropped once
        // here, because the code that walks the lists reads file->Id and pack->Contents without a
        // check.
        std::erase(manifest.Loadings, nullptr);
        std::erase(manifest.Packs, nullptr);
        for (RemoteRestaurantMeta& restaurant : manifest.Restaurants) std::erase(restaurant.FileMetas, nullptr);
        return manifest;
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

const RemoteRestaurantMeta* RemoteFileMetas::GetRestaurantMeta(int restaurantId) const {
    return FindIf(Restaurants, [&](const auto& restaurant) { return restaurant.Id == restaurantId; });
}

const InBuildRestaurantMeta* InBuildFileMetas::GetRestaurantMeta(int restaurantId) const {
    return FindIf(Restaurants, [&](const auto& restaurant) { return restaurant.Id == restaurantId; });
}

}  // namespace RemoteFileSystem
