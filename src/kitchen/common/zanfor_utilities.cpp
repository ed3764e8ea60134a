/*
 * Builds file names from upgrade levels, compares levels with the one being played, looks up
 * speeds and upgrade rows, and handles version texts. Names, comparisons and speeds are worked out
 * afresh at each call from GameplayManager and RestaurantUpgradeManager, so a result may differ
 * after the level or an upgrade changes. RestorePref is the one that writes, into the preferences.
 */
#include "kitchen/common/zanfor_utilities.h"

#include "data/config/upgrade_data.h"
#include "foundation/utilities/device.h"
#include "foundation/utilities/json.h"
#include "kitchen/upgrades/dish_records.h"
#include "kitchen/upgrades/restaurant_upgrade_manager.h"
#include "kitchen/upgrades/spine_timescale_by_item.h"
#include "level/play/gameplay_manager.h"

using Gameplay::GameplayManager;
using Gameplay::RestaurantUpgradeManager;

namespace {

struct PlayerPrefPair {
    NESTED_ENUM(TheType, None, String, Int, Float);

    TheType Type = TheType::None;
    std::string Key;
    Json Value;
    FIELDS(Type, Key, Value);
};

// Pairs compare their first members first, so the stage decides and the level only breaks a tie.
// While level 3 of stage 2 is played, level 9 of stage 1 is lower and level 1 of stage 3 is
// higher.
std::strong_ordering CompareWithCurrentLevel(int level, int stage) {
    return std::pair(stage, level) <=> std::pair(GameplayManager::CurrentClass, GameplayManager::CurrentLevel);
}

}  // namespace

std::string ZanforUtilities::GetSubfix(const std::string& name, bool isItemName) {
    // The flag tells whether `name` is an item's or an upgrade's own, as each has its own look-up.
    const int index = isItemName ? RestaurantUpgradeManager::GetUpgradeIndexFromItemName(name)
                                 : RestaurantUpgradeManager::GetUpgradeIndex(name);
    // Indexes start at 0 and file names at 1, so index 1 gives "#2".
    return Format("#{}", index + 1);
}

std::string ZanforUtilities::GetSubfixedName(const std::string& name, const std::string& upgradeIndexFromItemName) {
    // The number may come from another item: "Plate" following an item at index 2 gives "Plate#3".
    return name + GetSubfix(upgradeIndexFromItemName.empty() ? name : upgradeIndexFromItemName, true);
}

std::string ZanforUtilities::GetSubfixedName(
    const std::string& name, const std::vector<Gameplay::UpgradeNameForFoodIngredient>& ingredientList) {
    // Suffixes follow the order of the list, so reordering it changes the file name. "Burger" with
    // two included ingredients at indexes 0 and 2 gives "Burger#1#3".
    std::string fileName = name;
    for (const auto& ingredient : ingredientList) {
        if (ingredient.includeInBubbleFilename) fileName += GetSubfix(ingredient.upgradeName, false);
    }
    return fileName;
}

bool ZanforUtilities::IsLowerOrEqualsCurrentLevel(int level, int stage) {
    return CompareWithCurrentLevel(level, stage) <= 0;
}

bool ZanforUtilities::IsBiggerOrEqualsCurrentLevel(int level, int stage) {
    return CompareWithCurrentLevel(level, stage) >= 0;
}

bool ZanforUtilities::IsCurrentEqualsLevel(int level, int stage) {
    return CompareWithCurrentLevel(level, stage) == 0;
}

float ZanforUtilities::GetTimescale(const std::vector<Gameplay::SpineTimescaleByItem>* data,
                                    const std::string& itemName, const std::string& animation, bool isOverride) {
    // Returned when any of the three look-ups below fails, or when there is no table. An override
    // of 0 thus tells the caller that none is set.
    const float fallback = isOverride ? 0 : 1;
    const auto* item = data ? FindIf(*data, [&](const auto& each) { return each.itemName == itemName; }) : nullptr;
    if (!item) return fallback;
    // The `level` of an entry has two meanings: the level being played in an override table, and
    // otherwise the upgrade index, counted from 0.
    const int key = isOverride ? GameplayManager::CurrentLevel
                               : RestaurantUpgradeManager::GetUpgradeIndexFromItemName(item->UpgradeIndexItem());
    const auto* level = FindIf(item->level, [&](const auto& each) { return each.level == key; });
    if (!level) return fallback;
    const auto* speed = FindIf(level->timeScales, [&](const auto& each) { return each.animation == animation; });
    return speed ? speed->timescale : fallback;
}

const UpgradeData* ZanforUtilities::GetUpgradeData(const std::vector<UpgradeData>& validatedData,
                                                   const std::string& configName, int upgradeIndex) {
    // Rows count levels from 1, so index 0 finds the row of level 1. The result points into
    // `validatedData`, or is null when no row fits, so it must not outlive that list.
    return FindIf(validatedData, [&](const UpgradeData& row) {
        return row.configName == configName && row.level == upgradeIndex + 1;
    });
}

void ZanforUtilities::RestorePref() {
    const auto pairs =
        Vostrel::Utilities::SafeJsonDeserializeObject<std::vector<PlayerPrefPair>>(Vostrel::Utilities::Clipboard());
    // A clipboard that does not parse changes no preference.
    if (!pairs) return;
    for (const PlayerPrefPair& pair : *pairs) {
        // A string is taken as it is, since writing it as JSON would add quotes. Numbers become
        // text, so an Int may be given as 5 or "5".
        const std::string text = pair.Value.IsString() ? pair.Value.AsString() : pair.Value.Write();
        switch (pair.Type) {
            case PlayerPrefPair::TheType::String:
                Prefs::SetString(pair.Key, text);
                break;
            case PlayerPrefPair::TheType::Int:
                Prefs::SetInt(pair.Key, Strings::ParseInt(text));
                break;
            case PlayerPrefPair::TheType::Float:
                Prefs::SetFloat(pair.Key, Strings::ParseFloat(text));
                break;
            default:
                // Stops the whole run; the pairs before this one are already written.
                throw Error(Format("Restoring a preference of type {} is not implemented", EnumName(pair.Type)));
        }
    }
}

std::string ZanforUtilities::CreateVersionText(int version) {
    // The clock is read once, so day, month and year belong together even around midnight.
    const DateTime today = DateTime::Now();
    return Format(GAMEPLAY_FILE_VERSION_FORMAT, today.Day(), today.Month(), today.Year(), version);
}

std::string ZanforUtilities::CreateVersionText(const std::string& oldver) {
    if (oldver.empty()) return CreateVersionText(0);
    // The number stands after the 'v': an old text ending in "v7" gives a new one ending in "v8",
    // whatever the day. Where no number can be read, the old text is logged and counting starts at
    // 0.
    const std::vector<std::string> pieces = Strings::Split(oldver, 'v');
    const std::optional<int> old = pieces.size() > 1 ? Strings::TryParseInt(pieces[1]) : std::nullopt;
    if (!old) Log::Error(oldver);
    return CreateVersionText(old ? *old + 1 : 0);
}

// Cuts the entry out of the text without parsing the JSON. The result starts at the key's first
// letter, without its opening quote, and runs through the quote that closes the value, as in
// fileVersion": "v7".
std::string ZanforUtilities::ReadFileVersionRaw(const std::string& content) {
    const size_t start = content.find("fileVersion");
    // With no key in the text `end` is npos from the start, so the loop is skipped and the result
    // is empty. A missing quote ends the same way.
    size_t end = start;
    // The quote that closes the key, and the two around the value.
    for (int quote = 0; quote < 3 && end != std::string::npos; ++quote) end = content.find('"', end + 1);
    return end == std::string::npos ? "" : content.substr(start, end + 1 - start);
}
