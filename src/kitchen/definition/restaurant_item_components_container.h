/*
 * Holds the settings that describe one kitchen item, along with the text keys that name its
 * components in an item file. SetData fills a container from component records, and a HierachyItem
 * then keeps a shared pointer to it and reads it for as long as the item lives. The optionals say
 * what the item can do, while componentOrderList says in which order their handlers are hooked up.
 * ItemContainers gathers a whole kitchen's containers by item name.
 */
#pragma once

#include "kitchen/collection/collection_item_data.h"
#include "kitchen/collection/image_records.h"
#include "kitchen/definition/animation_records.h"
#include "kitchen/definition/interaction_records.h"
#include "kitchen/definition/items_file.h"
#include "kitchen/definition/placement_records.h"

namespace Gameplay {

// The names of the components in an item file.
namespace ComponentKey {
// The text must match the file's spelling exactly, including the "Gameplay." prefix that some keys
// carry. HierachyItem::SetupComponents compares these constants with componentOrderList, so a key
// that no longer matches leaves its component without handlers.
constexpr std::string_view kRestaurantItem = "RestaurantItem";
constexpr std::string_view kCreateOtherItemWhenChangeState = "CreateOtherItemWhenChangeState";
constexpr std::string_view kCreationConditions = "CreationConditions";
constexpr std::string_view kCreationSpineState = "CreationSpineState";
constexpr std::string_view kInteractToChangeState = "InteractToChangeState";
constexpr std::string_view kInteractToCreateOtherItem = "InteractToCreateOtherItem";
constexpr std::string_view kInteractToHide = "InteractToHide";
constexpr std::string_view kInteractToServe = "InteractToServe";
constexpr std::string_view kStateFlow = "StateFlow";
constexpr std::string_view kShowFoodTimer = "ShowFoodTimer";
constexpr std::string_view kChangeStateToChangeState = "ChangeStateToChangeState";
constexpr std::string_view kAnimationMeaning = "AnimationMeaning";
constexpr std::string_view kImageMeaning = "ImageMeaning";
constexpr std::string_view kSpecificScreenConfig = "SpecificScreenConfig";
constexpr std::string_view kCouple = "Couple";
constexpr std::string_view kCollectionItem = "Gameplay.CollectionItem";
constexpr std::string_view kUpgradePositions = "Gameplay.UpgradePositions";
constexpr std::string_view kSamePosition = "SamePosition";
constexpr std::string_view kSplit = "Split";
constexpr std::string_view kRealPosition = "RealPosition";
constexpr std::string_view kDrinkFall = "Gameplay.DrinkFall";
constexpr std::string_view kSpineComplete = "Gameplay.SpineComplete";
constexpr std::string_view kSoundMaster = "Gameplay.SoundMaster";
constexpr std::string_view kImageByLevel = "Gameplay.ImageByLevel";
constexpr std::string_view kSmokeItem = "SmokeItem";
constexpr std::string_view kHeatTimerConfig = "HeatTimerConfig";
}  // namespace ComponentKey

// What an item is drawn from: a skeleton's template, a picture of its own, or neither when it is in the atlas.
struct ItemGraphic {
    Ref<Node> skeletonTemplate;
    Sprite sprite;
};

// One kitchen item's components, each absent unless the item has it.
class RestaurantItemComponentsContainer {
public:
    RestaurantItemComponentsContainer() = default;
    // Gives only the drawing; the components and their order stay empty until something fills
    // them.
    explicit RestaurantItemComponentsContainer(ItemGraphic graphic) : object_s(std::move(graphic)) {}
    explicit RestaurantItemComponentsContainer(const ComponentData& data) { SetData(data); }

    // Takes valid data. Unknown keys are ignored, and a record that does not parse throws.
    void SetData(const ComponentData& data);

    ItemGraphic object_s;
    // The order in which the components' handlers run.
    std::vector<std::string> componentOrderList;

    // HierachyItem reads this through value(), first of all while it builds its parts, so an item
    // without it throws instead of being built.
    std::optional<RestaurantItemData> restaurantItemData;
    std::optional<CreateOtherItemWhenChangeStateData> createOtherItemWhenChangeStateData;
    std::optional<CreationConditionsData> creationConditionsData;
    // An item keeps a bare pointer to one of the creation states in here, so the list must not be
    // replaced or resized while that item is alive.
    std::optional<CreationSpineStateData> creationSpineStateData;
    std::optional<InteractToChangeStateData> interactToChangeStateData;
    std::optional<InteractToCreateOtherItemData> interactToCreateOtherItemData;
    std::optional<InteractToHideData> interactToHideData;
    std::optional<InteractToServeData> interactToServeData;
    std::optional<StateFlowData> stateFlowData;
    std::optional<ShowFoodTimerData> showFoodTimerData;
    std::optional<ChangeStateToChangeStateData> changeStateToChangeStateData;
    // Can mark an animation as burnt, but HierachyItem::IsBurntAnim answers yes only if
    // stateFlowData is present too.
    std::optional<AnimationMeaningData> animationMeaningData;
    std::optional<ImageMeaningData> imageMeaningData;
    std::optional<SpecificScreenConfigData> specificScreenConfigData;
    std::optional<CoupleData> coupleData;
    std::optional<CollectionItemData> collectionItemData;
    std::optional<UpgradePositionsData> upgradePositions;
    // Read directly, with no setup step of its own: InverseActive uses it to skip places that
    // another item occupies.
    std::optional<SamePositionData> samePositionData;
    std::optional<SplitData> splitData;
    std::optional<RealPositionData> realPositionData;
    // Shares its record type with changeStateToChangeStateData, but has its own key and its own
    // setup step.
    std::optional<ChangeStateToChangeStateData> drinkFallData;
    std::optional<SpineCompleteData> spineComplete;
    std::optional<SoundMasterData> soundMaster;
    std::optional<ImageByLevelData> imageByLevel;
    std::optional<SmokeItemData> smokeItemData;
    std::optional<HeatTimerConfigData> heatTimerData;
};

// A kitchen's items by name, in the order that they are built.
using ItemContainers = OrderedMap<std::string, std::shared_ptr<RestaurantItemComponentsContainer>>;

}  // namespace Gameplay
