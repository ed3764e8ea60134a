#pragma once

#include "content/files/file_service.h"
#include "content/files/navigation_download_service.h"

namespace Cores {

// Hands out the content services, each made when it is first asked for.
class ServiceContainer {
public:
    static ServiceContainer* Instance();

    RemoteFileSystem::FileService* FileService();
    RemoteFileSystem::NavigationDownloadService* NavigationDownloadService();

private:
    std::unique_ptr<RemoteFileSystem::FileService> fileService;
    std::unique_ptr<RemoteFileSystem::NavigationDownloadService> navigationDownloadService;
};

}  // namespace Cores
