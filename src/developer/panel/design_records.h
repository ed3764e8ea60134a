#pragma once

#include "content/files/remote_file_metas.h"
#include "engine/engine.h"

// Rows of the design sheet that the content tools read; the game itself reads none of them.

// A level's stars as the designers rate it.
struct ModelLevelData {
    int Id = 0;
    int Star = 0;
    FIELDS(Id, Star);
};

namespace Tools {

// A folder that goes into the build, and where the device finds it.
struct InBuildFolderDefine {
    std::string FolderPath;
    std::string SavePath;
    std::vector<std::string> IgnoreFiles;
    RemoteFileSystem::FileLocateInDevice Locate = RemoteFileSystem::FileLocateInDevice::Resource;
    int Version = 0;
    FIELDS(FolderPath, SavePath, IgnoreFiles, Locate, Version);
};

// A restaurant whose content goes into the build.
struct InBuildRestaurantDefine {
    int Id = 0;
    FIELDS(Id);
};

}  // namespace Tools
