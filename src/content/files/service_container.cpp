#include "content/files/service_container.h"

#include "content/files/file_service_impl.h"
#include "content/files/navigation_download_service_impl.h"
#include "engine/core/fresh_start.h"

namespace Cores {

ServiceContainer* ServiceContainer::Instance() {
    // Never deleted, so that nothing can find it gone while the program ends.
    static ServiceContainer* const instance = new ServiceContainer();
    // A fresh start makes the services anew; the old ones are let go of, not freed, since a reply may still be due.
    static const engine::FreshStart::Hook forget([] {
        (void)instance->fileService.release();
        (void)instance->navigationDownloadService.release();
    });
    return instance;
}

RemoteFileSystem::FileService* ServiceContainer::FileService() {
    if (!fileService) fileService = std::make_unique<RemoteFileSystem::FileServiceImpl>();
    return fileService.get();
}

RemoteFileSystem::NavigationDownloadService* ServiceContainer::NavigationDownloadService() {
    if (!navigationDownloadService) {
        navigationDownloadService = std::make_unique<RemoteFileSystem::NavigationDownloadServiceImpl>();
    }
    return navigationDownloadService.get();
}

}  // namespace Cores

FileService* FileService::Instance() {
    return Cores::ServiceContainer::Instance()->FileService();
}
