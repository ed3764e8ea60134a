/*
 * Builds the containers of one restaurant's kitchen items in two passes: first a graphic for each
 * entry of the version list, then the component data from the items file. The passes are joined by
 * position in the list, so both files must hold the same items in the same order. LoadParts
 * installs a fresh Stuff before the first item is opened, because the atlases found on the way are
 * kept in it and the data pass reads the version list back from it. Debug runs read plain folders,
 * other runs go through the file service.
 */
#include "content/bundles/asset_bundle_loader.h"
#include "engine/io/files.h"
#include "foundation/bundles/asset_bundle_manager.h"
#include "foundation/bundles/atlas_hub.h"
#include "foundation/diagnostics/debug_utils.h"
#include "foundation/diagnostics/developer_seam.h"
#include "foundation/diagnostics/exception_man.h"
#include "kitchen/common/data_file_reader.h"
#include "kitchen/definition/restaurant_item_components_container.h"
#include "level/restaurant_loader/load_restaurant_manager.h"

using namespace Gameplay;
using Vostrel::AssetBundleManager;

namespace {

constexpr const char* kItemsFileName = "Items";

// Fills the hub from the first asset whose short name contains namePart, in any letter case, and
// which yields an atlas. A match that is no atlas leaves the hub empty for a later asset.
void KeepFirstAtlas(std::shared_ptr<Vostrel::AtlasHub>& hub, const Asset& asset, std::string_view namePart) {
    if (hub || !Strings::ContainsIgnoreCase(asset.ShortName(), namePart)) return;
    if (const Atlas atlas = Atlas::From(asset)) hub = std::make_shared<Vostrel::AtlasHub>(atlas);
}

}  // namespace

// Returns nothing when the version list can't be loaded, before currentStuff or stuffs is touched.
// Failures after that point are thrown.
std::optional<LoadRestaurantManager::Containers> LoadRestaurantManager::LoadParts(int restaurant, bool fromResources) {
    auto list = ZanforUtilities::LoadVersionFileWithValidate(restaurant);
    if (!list) return std::nullopt;
    currentStuff = std::make_shared<Stuff>();
    currentStuff->versionFileList_s = std::move(*list);
    currentStuff->atlasPath = GetFilepath(restaurant, Format("atlas{}", restaurant), true, fromResources);
    // The map entry and currentStuff refer to the same object, so atlases found below also show up
    // under the restaurant's entry.
    stuffs[restaurant] = currentStuff;

    Containers containers;
    for (const ResourceFilesData& item : currentStuff->versionFileList_s) {
        // A name listed twice keeps the container made last, and both of its data entries later
        // land in that one.
        containers[item.uniqueItemName] =
            std::make_shared<RestaurantItemComponentsContainer>(LoadParts_Graphic(restaurant, item, fromResources));
    }
    LoadParts_Data(restaurant, fromResources, containers);
    return containers;
}

// An image item gives a sprite and needs no bundle. A spine item gives a skeleton template. For
// the rest the asset must be an atlas, and the returned graphic has no skeleton.
ItemGraphic LoadRestaurantManager::LoadParts_Graphic(int restaurant, const ResourceFilesData& item,
                                                     bool fromResources) {
    const std::string& name = item.uniqueItemName;
    if (item.isImage) return {.sprite = LoadImageItem(restaurant, name, fromResources)};

    // An atlas item uses atlasName for both bundle and asset, while others look up their own name
    // inside the spine bundle.
    const std::string& assetName = item.IsAtlas() ? item.atlasName : name;
    const std::string bundlePath =
        GetFilepath(restaurant, item.IsAtlas() ? item.atlasName : item.GetSpineBundleName(), true, fromResources);
    DebugUtils::Log(Format("LoadParts_Graphic path: {0} name: {1}", bundlePath, assetName));
    std::string failure;
    const Asset asset = LoadFromBundle(bundlePath, assetName, &failure);
    if (!asset) throw Error("[Graphic] Item: " + name + failure);

    // Both names are tried on each asset, so one whose name contains both words can fill both
    // hubs.
    KeepFirstAtlas(Current().atlas, asset, "atlas");
    KeepFirstAtlas(Current().upgradeAtlas, asset, "upgrade");
    const Ref<Node> skeleton = item.IsSpine() ? TemplateOf(asset) : nullptr;
    if (item.IsSpine() ? !skeleton : !Atlas::From(asset)) throw Error("Load graphic wrong!" + name);
    return {.skeletonTemplate = skeleton};
}

void LoadRestaurantManager::LoadParts_Data(int restaurant, bool fromResources, Containers& containers) {
    const std::string path = GetFilepath(restaurant, kItemsFileName, false, fromResources);
    const auto file = DeveloperSeam::IsDebugRun()
                          ? std::make_shared<ItemsFile>(RequireDebugFile<ItemsFile>(path, "Not found file: "))
                          : FileService::LoadJsonFile<ItemsFile>(path);
    if (!file) throw Error("Load data wrong!");
    const std::vector<ResourceFilesData>& list = Current().versionFileList_s;
    // The loop below indexes the items by list position: with 12 entries listed and 11 packed, the
    // last step would read past the end.
    if (list.size() != file->items.size()) {
        throw Error(
            Format("Not equal items packed, Restaurant file: {}, Items file: {}", list.size(), file->items.size()));
    }

    for (int i = 0; i < Count(list); ++i) {
        // Moving the raw data out lets each entry be released once it is parsed, instead of being
        // held until the whole file is done.
        const auto data =
            Vostrel::Utilities::SafeJsonDeserializeObject<ComponentData>(std::exchange(file->items[i].data, {}));
        if (!ComponentData::Validate(data))
            throw Error("Load DATA failed when validate item: " + list[i].uniqueItemName);
        // The name is present because LoadParts added a container for each entry of this same
        // list.
        containers.at(list[i].uniqueItemName)->SetData(*data);
    }
}

// A file id, or in the debug mode a path in the developer's folders.
std::string LoadRestaurantManager::GetFilepath(int restaurant, const std::string& name, bool isBundle,
                                               bool fromResources) {
    // Here a bundle is the restaurant's prefix plus the lower-case name, a data file keeps its
    // name's case, and fromResources has no effect.
    if (!DeveloperSeam::IsDebugRun()) {
        return isBundle ? FileService::GetPrefixRestaurantFile(restaurant) + Strings::ToLower(name)
                        : ZanforUtilities::GetRestaurantFileId(restaurant, name);
    }
    DebugUtils::Log(Format("GetFilepath restaurant: {0} name: {1} isBundle: {2} fromResources: {3}", restaurant, name,
                           Strings::ToString(isBundle), Strings::ToString(fromResources)));
    const std::string file = ZanforUtilities::GetRestaurantFolderPath(restaurant, true, fromResources) + name;
    // A bundle gets its suffix only inside the resources, a data file its extension only outside
    // them.
    if (isBundle) return fromResources ? file + ZanforUtilities::PRE_NAME_FILE_iN_RESOURCES : file;
    return fromResources ? file : file + ZanforUtilities::DATA_EXTENSION;
}

// The failure text is filled in whether or not the asset was found, so callers must test the asset
// and not the text.
Asset LoadRestaurantManager::LoadFromBundle(const std::string& bundlePath, const std::string& assetName,
                                            std::string* failure) {
    if (!DeveloperSeam::IsDebugRun()) {
        if (failure) *failure = ". File: " + assetName;
        const std::string file = FileService::Instance()->GetFilePath(bundlePath);
        return AssetBundleLoader::Instance()->LoadAssetBundleSync(file).Find(assetName);
    }
    AssetBundleManager::LoadError error{};
    const Asset asset = AssetBundleManager::Instance()->LoadAsset(bundlePath, assetName, error);
    if (failure) *failure = Format(". Failed code: {}. Path: {}", EnumName(error), bundlePath);
    return asset;
}

// Gives null for an empty asset or one of another kind, which the caller reports as a wrong
// graphic.
Ref<Node> LoadRestaurantManager::TemplateOf(const Asset& asset) {
    return asset && asset.Kind() == AssetKind::Template ? Templates::Load(asset.Name()) : nullptr;
}

Sprite LoadRestaurantManager::LoadImageItem(int restaurant, const std::string& itemName, bool fromResources) {
    const std::string name = ZanforUtilities::GetSubfixedName(itemName);
    const std::string file = ZanforUtilities::GetRestaurantFolderPath(restaurant, true, fromResources) + name;
    // Only the path outside the resources carries a file extension. Missing bytes and bytes that
    // can't be decoded end in the same exception.
    const std::optional<std::string> bytes =
        fromResources ? Resources::LoadText(file) : Files::TryRead(file + ZanforUtilities::IMAGE_EXTENSION);
    const TexturePtr texture = bytes ? Texture::Decode(*bytes) : nullptr;
    if (!texture) throw ExceptionMan::GetException("Graphics - Load texture fail! " + file);
    return Sprite::FromTexture(texture, name);
}
