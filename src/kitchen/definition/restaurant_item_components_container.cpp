/*
 * Turns an item's stored component texts into the container's typed records. SetData ties each
 * known key to one field, then walks the stored keys in order and has ExtractComponentData parse
 * the matching text into that field. A known key that the item does not list leaves its field
 * untouched.
 */
#include "kitchen/definition/restaurant_item_components_container.h"

#include "level/restaurant_loader/load_restaurant_manager.h"

namespace Gameplay {
namespace {

// A key that is listed twice has the record of its first place.
void ExtractComponentData(const ComponentData& data, const std::string& key, Field record) {
    // Only JSON errors are reworded to include the restaurant's path; other exceptions pass
    // through unchanged.
    try {
        const Json json = Json::Parse(data.datas->at(IndexOf(*data.types, key)));
        if (json.IsNull()) throw JsonError(key + " has no record");
        // The field is read from an empty Json first and from the stored one second, so the stored
        // values have the last word.
        ReadField(Json(), record);
        ReadField(json, record);
    } catch (const JsonError& error) {
        throw Error(Format("Error: {}, path: {}", error.what(), LoadRestaurantManager::path));
    }
}

}  // namespace

// Expects data that ComponentData::Validate accepts, since the records are reached by the index of
// their key. An exception midway leaves the earlier keys' fields already filled.
void RestaurantItemComponentsContainer::SetData(const ComponentData& data) {
    const OrderedMap<std::string_view, Field> records = {
        {ComponentKey::kRestaurantItem, restaurantItemData},
        {ComponentKey::kCreateOtherItemWhenChangeState, createOtherItemWhenChangeStateData},
        {ComponentKey::kCreationConditions, creationConditionsData},
        {ComponentKey::kCreationSpineState, creationSpineStateData},
        {ComponentKey::kInteractToChangeState, interactToChangeStateData},
        {ComponentKey::kInteractToCreateOtherItem, interactToCreateOtherItemData},
        {ComponentKey::kInteractToHide, interactToHideData},
        {ComponentKey::kInteractToServe, interactToServeData},
        {ComponentKey::kStateFlow, stateFlowData},
        {ComponentKey::kShowFoodTimer, showFoodTimerData},
        {ComponentKey::kChangeStateToChangeState, changeStateToChangeStateData},
        {ComponentKey::kAnimationMeaning, animationMeaningData},
        {ComponentKey::kImageMeaning, imageMeaningData},
        {ComponentKey::kSpecificScreenConfig, specificScreenConfigData},
        {ComponentKey::kCouple, coupleData},
        {ComponentKey::kCollectionItem, collectionItemData},
        {ComponentKey::kUpgradePositions, upgradePositions},
        {ComponentKey::kSamePosition, samePositionData},
        {ComponentKey::kSplit, splitData},
        {ComponentKey::kRealPosition, realPositionData},
        {ComponentKey::kDrinkFall, drinkFallData},
        {ComponentKey::kSpineComplete, spineComplete},
        {ComponentKey::kSoundMaster, soundMaster},
        {ComponentKey::kImageByLevel, imageByLevel},
        {ComponentKey::kSmokeItem, smokeItemData},
        {ComponentKey::kHeatTimerConfig, heatTimerData},
    };
    // Keeps the stored order, including repeated keys and keys that the table above does not know.
    componentOrderList = data.types.value();
    for (const std::string& key : componentOrderList) {
        // Unknown keys are passed over without an error. A repeated key is read again from the
        // same first record.
        if (const Field* record = records.Find(key)) ExtractComponentData(data, key, *record);
    }
}

}  // namespace Gameplay
