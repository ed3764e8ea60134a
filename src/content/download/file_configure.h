#pragma once

#include "engine/engine.h"

// One downloadable file in the format that came before the manifest. Its version is stored under its key in the map.
struct FileConfigure {
    std::string name_file;
    std::string path_download;
    int version = 0;
    // A folder below the data folder. It may be empty, but not null.
    std::optional<std::string> save_path = "";
    // Offered only once the player has reached this restaurant.
    int res = 0;
    int is_zip = 0;
    int require_version = 0;
    int rest_id = 0;
    int local_resource = 0;
    std::string clear_path;
    int group_id = 0;
    std::string hash;
    bool is_apply_firstime_user = false;
    FIELDS(name_file, path_download, version, save_path, res, is_zip, require_version, rest_id, local_resource,
           clear_path, group_id, hash, is_apply_firstime_user);
};

using FileConfigures = OrderedMap<std::string, FileConfigure>;

// Tells whether records are complete enough to download. One that would leave the data folder never is.
class FileConfigureValidator {
public:
    static bool ValidateFileConfigure(const FileConfigure& file);
    // An empty map is valid.
    static bool ValidateFileConfigures(const FileConfigures& files);
};
