/*
 * Answers questions about the content of the restaurant loaded last: how an item is drawn, which
 * sprite or template belongs to it, and what changes on an upgrade. Most lookups go through
 * FindItem or Current, which read currentStuff and ignore the restaurant passed in. Sprites come
 * from the atlases held there, and templates from the bundle at its atlasPath. Bubble sprites are
 * rebuilt on each call, while dish templates and upgrade atlases are cached.
 */
#include "foundation/bundles/atlas_hub.h"
#include "foundation/diagnostics/developer_seam.h"
#include "foundation/diagnostics/exception_man.h"
#include "kitchen/common/zanfor_utilities.h"
#include "kitchen/config/configs_manager.h"
#include "kitchen/restaurant/restaurant_controller.h"
#include "level/play/gameplay_manager.h"
#include "level/restaurant_loader/load_restaurant_manager.h"

using namespace Gameplay;

namespace {

// Finds the dish's recipe, adds the suffix for its upgrades and then looks for a replacement. The
// replacement is matched on the suffixed name, so it can apply to one upgrade look and not to
// another. A dish without a recipe throws.
std::string BubbleSpriteName(int restaurant, const std::string& dish) {
    const GameplayConfig& config = ConfigsManager::Instance()->GetRestConfig(restaurant);
    const auto* recipe =
        FindIf(config.serveItemIngredients, [&](const auto& each) { return each.serveItemName == dish; });
    if (!recipe) {
        throw ExceptionMan::GetException_File(ConfigsManager::Instance()->GetFilepath(restaurant),
                                              {"not found in CurrentServeItemIngredients list: " + dish});
    }
    const std::string name = ZanforUtilities::GetSubfixedName(dish, recipe->upgradeNames);
    const auto* replaced =
        FindIf(config.replacedBubbleNames, [&](const auto& each) { return each.finalBubbleName == name; });
    return replaced ? replaced->replacedName : name;
}

}  // namespace

LoadRestaurantManager::Stuff& LoadRestaurantManager::Current() const {
    if (!currentStuff) throw Error("No restaurant has been loaded");
    return *currentStuff;
}

// Null both before the first load and for an unknown item, so the three GraphicIs checks answer
// false in either case. Current throws instead.
const ResourceFilesData* LoadRestaurantManager::FindItem(const std::string& itemName) const {
    if (!currentStuff) return nullptr;
    return FindIf(currentStuff->versionFileList_s, [&](const auto& item) { return item.uniqueItemName == itemName; });
}

bool LoadRestaurantManager::GraphicIsImage(int, const std::string& itemName) const {
    const ResourceFilesData* item = FindItem(itemName);
    return item && item->isImage;
}

bool LoadRestaurantManager::GraphicIsAtlas(int, const std::string& itemName) const {
    const ResourceFilesData* item = FindItem(itemName);
    return item && item->IsAtlas();
}

bool LoadRestaurantManager::GraphicIsSpine(int, const std::string& itemName) const {
    const ResourceFilesData* item = FindItem(itemName);
    return item && item->IsSpine();
}

std::string LoadRestaurantManager::AtlasSpriteName(int, const std::string& itemName) const {
    const ResourceFilesData* item = FindItem(itemName);
    if (!item) return itemName;
    const std::string& name = item->atlasSpriteName.empty() ? itemName : item->atlasSpriteName;
    // The suffix is looked up by the item's name but added to the sprite's. For item "pan" with
    // sprite "pan_big", one upgrade gives plain "pan_big", and three give "pan_big" with the
    // suffix for "pan".
    return item->upgradesNumber > 1 ? ZanforUtilities::GetSubfixedName(name, itemName) : name;
}

Sprite LoadRestaurantManager::GetAtlasSprite(int, const std::string& spriteName) const {
    if (!currentStuff) return {};
    // The kitchen's atlas is asked first, so it wins when both have the name. An atlas that is not
    // loaded is skipped.
    for (Vostrel::AtlasHub* hub : {currentStuff->atlas.get(), currentStuff->upgradeAtlas.get()}) {
        if (const Sprite sprite = hub ? hub->GetSprite(spriteName) : Sprite()) return sprite;
    }
    if (DeveloperSeam::LogsNullSprites()) Log::Error("Null sprite: " + spriteName);
    return {};
}

const std::map<std::string, Sprite>& LoadRestaurantManager::GetBubbleSprites(int restaurant) {
    std::map<std::string, Sprite>& sprites = Current().bubbleSprites;
    // The same map is refilled on each call, so a reference from an earlier call sees the new
    // content, and iterators into it are no longer valid.
    sprites.clear();
    const auto add = [&](const std::string& key, const std::string& spriteName) {
        // A missing sprite leaves its key out. emplace keeps the first entry, so a dish wins over
        // an additional sprite of the same name.
        if (const Sprite sprite = GetAtlasSprite(restaurant, spriteName)) sprites.emplace(key, sprite);
    };

    const GameplayConfig& config = ConfigsManager::Instance()->GetRestConfig(restaurant);
    for (const std::string& dish : config.menuDataStructure.AllServeNames())
        add(dish, BubbleSpriteName(restaurant, dish));
    for (const auto& [name, upgradeItem] : config.bubbleAdditionSprites) {
        add(name, upgradeItem.empty() ? name : ZanforUtilities::GetSubfixedName(name, upgradeItem));
    }
    return sprites;
}

const std::map<std::string, Ref<Node>>& LoadRestaurantManager::GetGameplaySupportObject(int) {
    Stuff& stuff = Current();
    if (stuff.gameplaySupportObjects) return *stuff.gameplaySupportObjects;

    // Filled locally and stored only when complete. If the second of three dishes is missing, the
    // throw leaves the cache unset and the next call starts again.
    std::map<std::string, Ref<Node>> dishes;
    for (const std::string& dish : ConfigsManager::Instance()->GetRestConfig().menuDataStructure.AllServeNames()) {
        const Asset asset = LoadFromBundle(stuff.atlasPath, dish);
        if (!asset) throw Error("GetGameplaySupportObject, Not found object in bundle! " + dish);
        dishes[dish] = TemplateOf(asset);
    }
    return stuff.gameplaySupportObjects.emplace(std::move(dishes));
}

Ref<Node> LoadRestaurantManager::GetMenuBundleGo() const {
    return TemplateOf(LoadFromBundle(Current().atlasPath, "MenuEmpty"));
}

void LoadRestaurantManager::UpgradeItem(int rest, const std::string& itemName) {
    const ResourceFilesData* item = FindItem(itemName);
    if (!item) return;
    const bool changesLook = item->upgradesNumber > 1;
    // Items that are not single images are told only whether their look changes; an image item is
    // handed its new sprite below, or an empty one when its look stays the same.
    if (!item->isImage) return RestaurantController::Instance()->UpdateUpgrade(itemName, item->IsAtlas(), changesLook);

    const bool fromResources = !LoadResourceFromLocal(GameplayManager::CurrentRestaurant);
    RestaurantController::Instance()->UpdateUpgrade(
        itemName, changesLook ? LoadImageItem(rest, itemName, fromResources) : Sprite());
}

std::shared_ptr<Vostrel::AtlasHub> LoadRestaurantManager::UpgradeSprites_Load(int rest) {
    // Tested first because operator[] would insert an empty entry for an unknown restaurant, and
    // IsLoadedRestaurant would then report it as loaded.
    Stuff* cached = IsLoadedRestaurant(rest) ? stuffs[rest].get() : nullptr;
    if (cached && cached->upgradeAtlas) return cached->upgradeAtlas;

    // Names both the bundle and the asset in it: restaurant 3 gives "upgrade3".
    const std::string name = Format("upgrade{}", rest);
    const std::string bundlePath = GetFilepath(rest, name, true, !LoadResourceFromLocal(rest));
    const Atlas atlas = Atlas::From(LoadFromBundle(bundlePath, name));
    if (!atlas) throw ExceptionMan::GetException_Bundle(bundlePath, name, {"UpgradeSprites_Load failed"});
    const auto hub = std::make_shared<Vostrel::AtlasHub>(atlas);
    // Kept only for a loaded restaurant. For others the caller holds the sole reference, and the
    // next call loads the atlas again.
    if (cached) cached->upgradeAtlas = hub;
    return hub;
}
