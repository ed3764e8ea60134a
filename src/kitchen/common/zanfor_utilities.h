#pragma once

#include "engine/engine.h"
#include "foundation/values/rect_transform_data.h"

struct ResourceFilesData;
struct UpgradeData;

namespace Gameplay {
struct SpineTimescaleByItem;
struct UpgradeNameForFoodIngredient;
}  // namespace Gameplay

// The level engine's names, paths and helpers.
class ZanforUtilities {
public:
    using Layouts = std::vector<Vostrel::RectTransformData>;
    // An empty entry keeps the others in their places.
    using SparseLayouts = std::vector<std::optional<Vostrel::RectTransformData>>;

    // --- Folders and files ---

    static constexpr const char* GAMEPLAY_FILE_VERSION_FORMAT = "{0}/{1}/{2}v{3}";
    static constexpr const char* RESTAURANT_RESOURCES_FOLDER_NAME = "Restaurant";
    static constexpr const char* RESTAURANT_RESOURCE_FOLDER_PREFIX = "Restaurant_";
    static constexpr const char* CUSTOMER_RESOURCES_FOLDER_NAME = "Customer";
    static constexpr const char* GENERAL_RESOURCES_FOLDER_NAME = "General";
    static constexpr const char* BUNDLES_FOLDER_NAME = "Bundles";
    static constexpr const char* GAMEPLAY_FOLDER_NAME = "Gameplay";
    static constexpr const char* RESTAURANT_RESOURCE_FILES_DATAS_FILENAME = "Restaurant";
    static constexpr const char* GENERAL_BUNLE_FILENAME = "gameplaygeneral";
    static constexpr const char* GENERAL_MENU_BUNLE_FILENAME = "general-menu";
    static constexpr const char* TOUCH_GO_FILENAME = "TouchGo";
    static constexpr const char* TIMER_FILENAME = "Timer";
    static constexpr const char* GAMEPLAY_CONFIGS_FILENAME = "GameplayConfigs";
    static constexpr const char* WHOLE_CONFIGS_FILENAME = "WholeConfigs";
    static constexpr const char* CUSTOMERS_RESOURCE_FILES_DATAS_FILENAME = "Customers";
    static constexpr const char* DATA_EXTENSION = ".json";
    static constexpr const char* IMAGE_EXTENSION = ".png";
    static constexpr const char* PRE_NAME_FILE_iN_RESOURCES = "-bundle";
    static constexpr const char* DATA_FILE_VERSION_FILENAME = "DataFileVersion";
    static constexpr const char* HEAT_TIMER_FILENAME = "HeatTimer";
    static constexpr const char* DATA_FILE_FILENAME = "DataFile";
    static constexpr const char* DATA_FILE_ENDLESS_FILENAME = "DataFileEndless";
    static std::string CUSTOMER_BUNDLES_FOLDER_PATH();
    static std::string CUSTOMER_BUNDLES_FOLDER_PATH_RESOURCES();

    // --- Nodes and sprites ---

    static constexpr const char* GO_NAME_HEAT_TIMERS_FATHER = "HeatTimers";
    static constexpr const char* GO_NAME_HEAT_TIMER = "HeatTimer";
    static constexpr const char* GO_NAME_SCREEN_SCALER = "Screen Scaler";
    static constexpr const char* GO_NAME_BACKGROUND_ITEMS_BEHIND_CUSTOMERS = "Background Items (Behind Customers)";
    static constexpr const char* GO_NAME_CUSTOMERS_FATHER = "Customers";
    static constexpr char GO_NAME_CUSTOMERS_OVER_POSITION_SIGN = '#';
    static constexpr const char* GO_NAME_TIMERS_FATHER = "Timers";
    static constexpr const char* GO_NAME_SIZE_OF_SERVE_ITEM = "Size";
    static constexpr const char* SPRITE_NAME_TOUCH_AREA = "rect";
    static constexpr const char* GO_NAME_GAMEPLAY_CONFIGS = "Gameplay Configs";
    static constexpr const char* GO_NAME_TIMER = "Timer";
    static constexpr const char* GO_NAME_UI_PROCESS_BAR_FILL = "PROCESS_BAR_FILL";
    static constexpr const char* GO_NAME_UI_PROCESS_PROCESS_BAR_TEXT = "PROCESS_BAR_TEXT";
    static constexpr const char* GO_NAME_UI_PROCESS_PROCESS_BAR_ICON = "PROCESS_BAR_ICON";

    // --- Paths, on the device or among the built-in resources (zanfor_utilities_files.cpp) ---

    // "Restaurant_3/Timer.json" for 3 and "Timer".
    static std::string GetRestaurantFileId(int restaurant, std::string_view name);
    static std::string GetRestaurantFolderPath(int restaurant, bool withSeparator, bool fromResources = false);
    static std::string GetCustomerFolderPath(bool withSeparator);
    static std::string GetGeneralFolderPath(bool withSeparator);
    static std::string GetGeneralFolderPath(bool withSeparator, bool isResources);
    static std::string GetGeneralBundleFolderPathWS();
    static std::string GetGeneralBundleFolderPathWS(bool isResources);
    // For the designers' packing scenes. 0 in the general one, and -1 in any scene that packs nothing.
    static int GetRestFromPackerScene();
    static std::string GetRestaurantFolderPath_WS(bool fromResources);
    static std::string GetRestaurantFolderPath_IO(int restaurant, bool withSeparator, bool fromResources);

    // The debug mode's way to a data file: deciphered, from the disk or else from the built-in resources. When it is
    // in neither, throws `missingError` followed by the path.
    static std::string ReadDebugFile(const std::string& path, std::string_view missingError);
    // The restaurant's art list; nothing when it cannot be read or an entry is invalid.
    static std::optional<std::vector<ResourceFilesData>> LoadVersionFileWithValidate(int restaurant);

    // --- Names at the present upgrade levels: "Fryer#2" ---

    static std::string GetSubfix(const std::string& name, bool isItemName);
    static std::string GetSubfixedName(const std::string& name, const std::string& upgradeIndexFromItemName = {});
    static std::string GetSubfixedName(const std::string& name,
                                       const std::vector<Gameplay::UpgradeNameForFoodIngredient>& ingredientList);

    // --- Against the level being played. The tier counts before the level. ---

    static bool IsLowerOrEqualsCurrentLevel(int level, int stage);
    static bool IsBiggerOrEqualsCurrentLevel(int level, int stage);
    static bool IsCurrentEqualsLevel(int level, int stage);

    // --- Look-ups ---

    // Where the table has none: 0 when overriding, and otherwise 1.
    static float GetTimescale(const std::vector<Gameplay::SpineTimescaleByItem>* data, const std::string& itemName,
                              const std::string& animation, bool isOverride);
    static const UpgradeData* GetUpgradeData(const std::vector<UpgradeData>& validatedData,
                                             const std::string& configName, int upgradeIndex);
    // Drops one restaurant from a cache, or all for -1.
    template <class Cache>
    static void DisposeDictionary(Cache& dic, int rest) {
        if (rest == -1) {
            dic.clear();
        } else {
            dic.erase(rest);
        }
    }

    // --- The scene (zanfor_utilities_scene.cpp) ---

    static bool IsInGameplay();
    static void SetIsEnableEventSystem(bool enabled);
    // A negative volume means the music setting.
    static void EffectChangeVolume(const std::string& goName, float to, float timeEffect);
    static Ref<Canvas> CreateCanvas(Ref<Node> rect, bool hasInteractions);
    // Whether the node, or its first child, draws a skeleton.
    static bool IsSpineItem(const Node& go);
    static bool IsOverPositionCustomer(const Node& go);
    static bool IsTouchAreaGo(const Node& go);

    // These read the layout of an item as a designer has placed it.
    static Vostrel::RectTransformData GetRectTransformData(Ref<Node> go);
    static Layouts GetRectTransformDatas(Ref<Node> go);
    static Layouts GetTouchAreas(Ref<Node> go);
    static SparseLayouts GetAllRectsInsideExcludeTouchAreaGo(Ref<Node> t,
                                                             std::string_view getOnlyChildNameContains = {});
    // By position, then piece.
    static std::vector<SparseLayouts> GetRectsOfCollectionItem(Ref<Node> go);
    // By upgrade, then position, then piece.
    static std::vector<std::vector<SparseLayouts>> GetRectsOfUpgradePositions(Ref<Node> firstUpgradeGo,
                                                                              bool isCollectionItem);

    // --- For developers ---

    // Writes the preferences that the clipboard lists.
    static void RestorePref();
    static std::string CreateVersionText(int version);
    // Today's text, with the number after the old one's.
    static std::string CreateVersionText(const std::string& oldver);
    static std::string ReadFileVersionRaw(const std::string& content);
};
