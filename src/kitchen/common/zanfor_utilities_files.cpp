/*
 * Builds the folder paths and file ids under which downloaded restaurant, customer and general
 * data is found, and reads debug and version files through them. The downloaded-folder paths come
 * together in one local helper, where callers differ in the folder name, the trailing slash and
 * which of two roots they want. Where a caller does not name the root for customer or general
 * data, the restaurant loader decides, and with no loader the non-resources root is used.
 */
#include "foundation/diagnostics/developer_seam.h"
#include "foundation/utilities/files.h"
#include "kitchen/common/data_file_reader.h"
#include "kitchen/common/zanfor_utilities.h"
#include "kitchen/item/resource_files_data.h"
#include "level/gateway/gameplay_api_manager.h"
#include "level/restaurant_loader/load_restaurant_manager.h"

namespace Utilities = Vostrel::Utilities;

namespace {

// Nothing is put between root and name, so the root has to bring its own trailing separator.
std::string DownloadedFolder(bool fromResources, std::string_view name, bool withSeparator) {
    const std::string root =
        fromResources ? Utilities::GetDownloadedFolderPath_Resources(true) : Utilities::GetDownloadedFolderPath(true);
    return Format("{}{}{}", root, name, withSeparator ? "/" : "");
}

}  // namespace

std::string ZanforUtilities::CUSTOMER_BUNDLES_FOLDER_PATH() {
    // Ends without a slash, unlike the WS variants for the general bundles, so callers add their
    // own before a file name.
    return DownloadedFolder(false, CUSTOMER_RESOURCES_FOLDER_NAME, true) + BUNDLES_FOLDER_NAME;
}

std::string ZanforUtilities::CUSTOMER_BUNDLES_FOLDER_PATH_RESOURCES() {
    return DownloadedFolder(true, CUSTOMER_RESOURCES_FOLDER_NAME, true) + BUNDLES_FOLDER_NAME;
}

std::string ZanforUtilities::GetRestaurantFileId(int restaurant, std::string_view name) {
    return Format("{}{}{}", FileService::GetPrefixRestaurantFile(restaurant), name, DATA_EXTENSION);
}

std::string ZanforUtilities::GetRestaurantFolderPath(int restaurant, bool withSeparator, bool fromResources) {
    const std::string folder =
        Format("{}/{}{}", RESTAURANT_RESOURCES_FOLDER_NAME, RESTAURANT_RESOURCE_FOLDER_PREFIX, restaurant);
    return DownloadedFolder(fromResources, folder, withSeparator);
}

std::string ZanforUtilities::GetCustomerFolderPath(bool withSeparator) {
    const Ref<LoadRestaurantManager> loader = LoadRestaurantManager::Instance();
    return DownloadedFolder(loader && !loader->LoadResourceFromLocal_Customer(), CUSTOMER_RESOURCES_FOLDER_NAME,
                            withSeparator);
}

std::string ZanforUtilities::GetGeneralFolderPath(bool withSeparator) {
    const Ref<LoadRestaurantManager> loader = LoadRestaurantManager::Instance();
    return GetGeneralFolderPath(withSeparator, loader && !loader->LoadResourceFromLocal_General());
}

std::string ZanforUtilities::GetGeneralFolderPath(bool withSeparator, bool isResources) {
    return DownloadedFolder(isResources, GENERAL_RESOURCES_FOLDER_NAME, withSeparator);
}

std::string ZanforUtilities::GetGeneralBundleFolderPathWS() {
    return GetGeneralFolderPath(true) + BUNDLES_FOLDER_NAME + "/";
}

std::string ZanforUtilities::GetGeneralBundleFolderPathWS(bool isResources) {
    return GetGeneralFolderPath(true, isResources) + BUNDLES_FOLDER_NAME + "/";
}

// "RestaurantPacker-12" gives 12 and "ConfigsPacker" gives 0. Other scenes, and a suffix that is
// not a number, give -1.
int ZanforUtilities::GetRestFromPackerScene() {
    const std::string& scene = Scenes::ActiveName();
    if (scene == "ConfigsPacker") return 0;
    if (!scene.starts_with("RestaurantPacker-")) return -1;
    return Strings::TryParseInt(Strings::Split(scene, '-')[1]).value_or(-1);
}

std::string ZanforUtilities::GetRestaurantFolderPath_WS(bool fromResources) {
    // Meant for the packer scenes: elsewhere the number is -1 and goes into the folder name as it
    // is.
    return GetRestaurantFolderPath(GetRestFromPackerScene(), true, fromResources);
}

std::string ZanforUtilities::GetRestaurantFolderPath_IO(int restaurant, bool withSeparator, bool fromResources) {
    // The inner path is built from the resources root in both cases; fromResources here picks just
    // the prefix in front of it.
    return (fromResources ? Utilities::GetResourcesPath(true) : Utilities::GetProjectPath(true)) +
           GetRestaurantFolderPath(restaurant, withSeparator, true);
}

std::string ZanforUtilities::ReadDebugFile(const std::string& path, std::string_view missingError) {
    // A file on disk wins over a built-in resource, which is asked for without the extension. Text
    // from either source is then decrypted.
    const std::optional<std::string> text = Utilities::FileExist(path)
                                                ? Utilities::ReadAllText(path)
                                                : Resources::LoadText(Strings::Replace(path, DATA_EXTENSION, ""));
    // The message is joined straight to the path, so callers end it with their own space.
    if (!text) throw Error(Format("{}{}", missingError, path));
    return Gameplay::APIManager::Instance()->DecryptString(*text);
}

std::optional<std::vector<ResourceFilesData>> ZanforUtilities::LoadVersionFileWithValidate(int restaurant) {
    ResourceFilesDataList list;
    if (DeveloperSeam::IsDebugRun()) {
        list = Gameplay::RequireDebugFile<ResourceFilesDataList>(
            GetRestaurantFolderPath(restaurant, true) + RESTAURANT_RESOURCE_FILES_DATAS_FILENAME + DATA_EXTENSION,
            "LoadResourceFilesDatas - File not existed! ");
    } else if (const auto file = FileService::LoadJsonFile<ResourceFilesDataList>(
                   GetRestaurantFileId(restaurant, RESTAURANT_RESOURCE_FILES_DATAS_FILENAME))) {
        list = std::move(*file);
    } else {
        return std::nullopt;
    }
    // One entry that fails validation rejects the whole list. An empty list has nothing to fail
    // and comes back as an empty vector, which callers must tell apart from nullopt.
    if (!AllOf(list.items, ResourceFilesData::Validate)) return std::nullopt;
    return std::move(list.items);
}
