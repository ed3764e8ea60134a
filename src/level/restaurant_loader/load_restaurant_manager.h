#pragma once

#include "engine/core/fresh_start.h"
#include "engine/engine.h"
#include "foundation/singletons/singleton_persistent.h"
#include "kitchen/item/resource_files_data.h"
#include "kitchen/level_data/gameplay_data_row.h"

namespace Vostrel {
class AtlasHub;
}

namespace Gameplay {
class RestaurantItemComponentsContainer;
struct ItemGraphic;
}  // namespace Gameplay

// Turns the choice of a level into a built kitchen that is ready to start, and keeps the restaurant for its next
// level. It changes no scene: its callers do.
class LoadRestaurantManager : public SingletonPersistent<LoadRestaurantManager> {
    COMPONENT(LoadRestaurantManager, SingletonPersistent<LoadRestaurantManager>);

    // --- Loading (load_restaurant_manager.cpp) ---

    // Reports percentages, sets the level up and calls `onFinish`. With `loadScene` and without `isShowGoal` it then
    // starts a level that is not endless. A load that fails keeps nothing and raises LoadFailed instead.
    void LoadGameplay(int rest, int level, int stage, Callback<float> processCallback, Action onFinish,
                      bool loadScene = true, std::optional<Gameplay::GameplayDataRow> customGamePlayDataRow = {},
                      bool isShowGoal = false);
    void LoadGameplayEndless(int rest, Callback<float> processCallback, Action onFinish, bool loadScene = true);
    // With the error's text, for whoever has a loading screen up.
    static inline Event<const std::string&> LoadFailed;
    // Stops the map's pages from choosing the restaurant while a level of it loads. The boot hands it down from the
    // map (`StartManagers`); it reads the map when called, and does nothing without one.
    static inline Action letGoOfMap;

    static bool IsLoadedRestaurant(int rest) { return stuffs.contains(rest); }
    // Tears the level down when another restaurant than the current one is loaded.
    void CheckAndUnloadPreviousRest(bool force = false);
    // -1 forgets every restaurant.
    void Dispose(int rest = -1);
    void ClearStuffCache(int restId) { stuffs.erase(restId); }

    static bool IsLoadedAnyLevelToday();
    static void SetIsLoadedAnyLevelToday();

    // Whether the content is on the device.
    bool LoadResourceFromLocal(int rest) const;
    bool LoadResourceFromLocal_General() const;
    bool LoadResourceFromLocal_Customer() const;

    // --- What was loaded last, whichever restaurant is named (load_restaurant_manager_content.cpp) ---

    bool GraphicIsImage(int rest, const std::string& itemName) const;
    bool GraphicIsAtlas(int rest, const std::string& itemName) const;
    bool GraphicIsSpine(int rest, const std::string& itemName) const;
    std::string AtlasSpriteName(int rest, const std::string& itemName) const;
    // Empty when neither the kitchen's atlas nor the upgrades' has it.
    Sprite GetAtlasSprite(int rest, const std::string& spriteName) const;
    // By dish, at the present upgrade levels.
    const std::map<std::string, Sprite>& GetBubbleSprites(int restaurant);
    // The template of each dish.
    const std::map<std::string, Ref<Node>>& GetGameplaySupportObject(int rest);
    Ref<Node> GetMenuBundleGo() const;
    void UpgradeItem(int rest, const std::string& itemName);
    // Of any restaurant on the device. Throws when it has no upgrade pictures.
    std::shared_ptr<Vostrel::AtlasHub> UpgradeSprites_Load(int rest);

    // Null before the first load, and in the debug mode.
    std::shared_ptr<Vostrel::AtlasHub> MapCommonAtlas;
    // Quoted in errors about the kitchen's data files; nothing sets it, so they quote an empty path.
    static inline std::string path;

    // The debug mode's choice between the download folder and the built-in resources.
    bool _LoadResourceFromLocal = true;
    bool _LoadResourceFromLocal_General = true;
    bool _LoadResourceFromLocal_Customer = true;
    float delayLoadingNewAndStartGame = 0.5f;
    float simulateTimeWhenRestAlreadyLoaded = 1.5f;

private:
    using Containers = OrderedMap<std::string, std::shared_ptr<Gameplay::RestaurantItemComponentsContainer>>;
    struct Request;

    // One restaurant's content.
    struct Stuff {
        std::vector<ResourceFilesData> versionFileList_s;
        std::shared_ptr<Vostrel::AtlasHub> atlas;
        std::shared_ptr<Vostrel::AtlasHub> upgradeAtlas;
        std::string atlasPath;
        std::map<std::string, Sprite> bubbleSprites;
        std::optional<std::map<std::string, Ref<Node>>> gameplaySupportObjects;
    };

    Routine Run(Request request);
    void Reuse(const Request& request);
    Routine LoadRestaurant_CRT(int restaurant, bool fromResources, Callback<float> report);
    void LoadMapCommonAtlas();
    void Abandon(const std::string& error);

    // load_restaurant_manager_parts.cpp
    std::optional<Containers> LoadParts(int restaurant, bool fromResources);
    Gameplay::ItemGraphic LoadParts_Graphic(int restaurant, const ResourceFilesData& item, bool fromResources);
    void LoadParts_Data(int restaurant, bool fromResources, Containers& containers);
    static std::string GetFilepath(int restaurant, const std::string& name, bool isBundle, bool fromResources);
    // `failure` receives what to say if the asset is missing.
    static Asset LoadFromBundle(const std::string& bundlePath, const std::string& assetName,
                                std::string* failure = nullptr);
    static Ref<Node> TemplateOf(const Asset& asset);
    static Sprite LoadImageItem(int restaurant, const std::string& itemName, bool fromResources);

    Stuff& Current() const;
    const ResourceFilesData* FindItem(const std::string& itemName) const;

    static inline std::map<int, std::shared_ptr<Stuff>> stuffs;
    static inline const engine::FreshStart::Keep atLaunch{LoadFailed, letGoOfMap, path, stuffs};
    std::shared_ptr<Stuff> currentStuff;
    Ref<Node> restaurantRoot;
};
