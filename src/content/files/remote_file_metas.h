#pragma once

#include "engine/engine.h"

// The manifests: what the server offers, and what the app ships with. A higher version is newer, and 0 is "not there".
namespace RemoteFileSystem {

// The remote value that points to the newest manifest.
struct RootRemoteFileMeta {
    int Version = 0;
    std::string Url;
    FIELDS(Named("version", Version), Named("url", Url));
};

// One downloadable file.
struct RemoteFileMeta {
    virtual ~RemoteFileMeta() = default;

    // Always a plain record, also of a pack or a restaurant's file.
    std::shared_ptr<RemoteFileMeta> Clone() const { return std::make_shared<RemoteFileMeta>(*this); }

    std::string Id;
    std::string FileName;
    int Version = 0;
    // The game cannot run with a copy older than this.
    int RequireVersion = 0;
    // Mirrors, in the order to try them.
    std::vector<std::string> DownloadUrls;
    std::vector<std::string> OldEcoDownloadUrls;
    // A folder below the data folder.
    std::string SavePath;
    bool IsZip = false;
    // MD5 in upper case. The old economy's variant must have it too, unless it has a digest of its own.
    std::string Hash;
    std::string OldEcoHash;
    // Above 0: the archives of the group are unpacked only when all of its files came.
    int GroupId = 0;
    FIELDS(Named("id", Id), Named("file_name", FileName), Named("version", Version),
           Named("require_version", RequireVersion), Named("download_urls", DownloadUrls),
           Named("old_download_urls", OldEcoDownloadUrls), Named("save_path", SavePath), Named("is_zip", IsZip),
           Named("hash", Hash), Named("old_hash", OldEcoHash), Named("group_id", GroupId));
};

using RemoteFileList = std::vector<std::shared_ptr<RemoteFileMeta>>;

struct RestaurantRemoteFileMeta : RemoteFileMeta {
    // Art or sound, which is too large to hold up the start of the game for.
    bool IsAssets = false;
    FIELDS_WITH_BASE(RemoteFileMeta, Named("is_assets", IsAssets));
};

using RestaurantFileList = std::vector<std::shared_ptr<RestaurantRemoteFileMeta>>;

struct PackFileContentItemMeta {
    std::string Id;
    int Version = 0;
    FIELDS(Named("id", Id), Named("version", Version));
};

// One download that carries several files.
struct PackFileMeta : RemoteFileMeta {
    std::vector<PackFileContentItemMeta> Contents;
    FIELDS_WITH_BASE(RemoteFileMeta, Named("contents", Contents));
};

struct RemoteRestaurantMeta {
    bool ContainFile(const std::string& id) const;

    int Id = 0;
    int Version = 0;
    RestaurantFileList FileMetas;
    FIELDS(Named("id", Id), Named("version", Version), Named("file_metas", FileMetas));
};

struct RemoteFileMetas {
    // Nothing when the text is no manifest.
    static std::optional<RemoteFileMetas> TryParse(std::string_view text);

    const RemoteRestaurantMeta* GetRestaurantMeta(int restaurantId) const;

    // What every player needs.
    RemoteFileList Loadings;
    std::vector<RemoteRestaurantMeta> Restaurants;
    std::vector<std::shared_ptr<PackFileMeta>> Packs;
    FIELDS(Named("loadings", Loadings), Named("restaurants", Restaurants), Named("packs", Packs));
};

ENUM(FileLocateInDevice, Resource = 0, StreamingAsset = 1);

// One file shipped with the app.
struct InBuildFileMeta {
    std::string Id;
    std::string FileName;
    int Version = 0;
    std::string InBuildPath;
    FileLocateInDevice Locate{};
    FIELDS(Named("id", Id), Named("file_name", FileName), Named("version", Version),
           Named("in_build_path", InBuildPath), Named("locate", Locate));
};

struct InBuildRestaurantMeta {
    int Id = 0;
    int Version = 0;
    std::vector<InBuildFileMeta> FileMetas;
    FIELDS(Named("id", Id), Named("version", Version), Named("file_metas", FileMetas));
};

struct InBuildFileMetas {
    const InBuildRestaurantMeta* GetRestaurantMeta(int restaurantId) const;

    std::vector<InBuildFileMeta> Loadings;
    std::vector<InBuildRestaurantMeta> Restaurants;
    FIELDS(Named("loadings", Loadings), Named("restaurants", Restaurants));
};

}  // namespace RemoteFileSystem
