#include "developer/debug/debug_content.h"

#include "data/cipher/encrypt_utils.h"
#include "engine/engine.h"
#include "engine/io/files.h"
#include "kitchen/common/zanfor_utilities.h"
#include "level/customers/customer_references.h"

namespace DebugContent {
namespace {

// The general bundles that a level asks for by name.
constexpr const char* kGeneralBundles[] = {ZanforUtilities::GENERAL_BUNLE_FILENAME, "general-tutorial", "general-menu"};
constexpr const char* kGeneralConfigs = "WholeConfigs.json";

void CopyMissing(const std::string& from, const std::string& to) {
    if (Files::Exists(to)) return;
    if (!Files::Exists(from)) return Log::Warning("The debug runner's content has no " + from);
    Files::Copy(from, to);
}

}  // namespace

std::string PackedFolder() {
    return Files::Join(Files::Parent(Files::ProgramFolder()), "remote");
}

void LayOut(int restaurant, const std::string& packed) {
    const std::string own = Format("Restaurant_{}", restaurant);
    const std::string restaurantFolder = ZanforUtilities::GetRestaurantFolderPath(restaurant, true, false);
    for (const std::string& file : Files::List(Files::Join(packed, own))) {
        CopyMissing(file, restaurantFolder + Files::FileName(file));
    }
    CopyMissing(Files::Join(packed, kGeneralConfigs),
                ZanforUtilities::GetGeneralFolderPath(true, false) + kGeneralConfigs);
    for (const char* bundle : kGeneralBundles) {
        CopyMissing(Files::Join(packed, bundle), ZanforUtilities::GetGeneralBundleFolderPathWS(false) + bundle);
    }
    // The cast's bundles are packed by their names in lower case, and read in the debug mode by their names.
    const std::optional<std::string> cast = Files::TryRead(Files::Join(packed, own + "/Customers.json"));
    if (!cast) return;
    try {
        const auto customers = ParseJson<Gameplay::CustomerItemDataInRest>(EncryptUtils::DecryptStringDefault(*cast));
        for (const Gameplay::CustomerItemData& customer : customers.customerItemDataList_s) {
            // A name from a file must not lead out of the folder.
            if (!Files::IsSafeRelativePath(customer.name) || customer.name.find('/') != std::string::npos) continue;
            CopyMissing(Files::Join(packed, Strings::ToLower(customer.name)),
                        ZanforUtilities::CUSTOMER_BUNDLES_FOLDER_PATH() + "/" + customer.name);
        }
    } catch (const std::exception& error) {
        Log::Warning(Format("The debug runner's cast cannot be read: {}", error.what()));
    }
}

}  // namespace DebugContent
