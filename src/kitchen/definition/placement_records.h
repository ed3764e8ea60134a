#pragma once

#include "foundation/values/rect_transform_data.h"
#include "kitchen/definition/kitchen_types.h"

// Where a kitchen item stands, and how many of its positions show.

struct RestaurantItemData {
    // Otherwise positions appear only when a rule creates them.
    bool createdWhenLoadScene = true;
    bool clickEffect = true;
    // Draws the first position on top.
    bool inverveOrder = false;
    bool doubleClickHasDelay = false;
    int startAtAnimationPercent = -1;
    // Seconds for which a position stays transparent after it is created, and after it is shown in any way.
    float delayAtCreateItem = 0;
    float delayAtCreateItemAtRootActive = 0;
    bool stopSpineAnimationOnStartup = false;
    bool notSetToSetupPoseWhenPlayAnim = false;
    std::string parentTransformName;
    std::vector<Vostrel::RectTransformData> rectTransformDatas;
    std::vector<Vostrel::RectTransformData> touchAreas;
    FIELDS(createdWhenLoadScene, clickEffect, inverveOrder, doubleClickHasDelay, startAtAnimationPercent,
           delayAtCreateItem, delayAtCreateItemAtRootActive, stopSpineAnimationOnStartup, notSetToSetupPoseWhenPlayAnim,
           parentTransformName, rectTransformDatas, touchAreas);

    int GetTotalPositions() const { return Count(rectTransformDatas); }
};

// Ties the number of positions to an upgrade's capacity.
struct CreationConditionsData {
    std::string quantityUpgradeIndexFromItemName;
    // Counts the positions that the upgrade does not grant.
    bool inverse = false;
    bool disableAllIfThatReferenceItemIsNotUnlockedYet = false;
    bool forceUnlockedItemWhenInEndlessMode = false;
    FIELDS(quantityUpgradeIndexFromItemName, inverse, disableAllIfThatReferenceItemIsNotUnlockedYet,
           forceUnlockedItemWhenInEndlessMode);

    int GetCurrentQuantity(const std::string& itemName) const;
};

struct CoupleInfo {
    std::string linkedItemName;
    int indexOfLinkedItemName = 0;
    FIELDS(linkedItemName, indexOfLinkedItemName);
};

// A position of another item that shows and hides with this one.
struct CoupleData {
    CoupleInfo info;
    FIELDS(info);
};

struct SamePositionWith {
    std::string itemName;
    int index = 0;
    FIELDS(itemName, index);
};

struct SamePositionInfo {
    int index = 0;
    std::vector<SamePositionWith> withs;
    FIELDS(index, withs);
};

// Places that are shared with other items, and free only while those are hidden.
struct SamePositionData {
    std::vector<SamePositionInfo> infos;
    FIELDS(infos);
};

struct SplitInfo {
    std::vector<int> thisIndexes;
    std::string itemName;
    int itemIndex = 0;
    FIELDS(thisIndexes, itemName, itemIndex);
};

// Positions that are drawn right above a position of another item.
struct SplitData {
    std::vector<SplitInfo> info;
    FIELDS(info);
};

// From each position to where its dish takes off, in world units.
struct RealPositionData {
    std::vector<Vostrel::Vector3Custom> realPositions;
    FIELDS(realPositions);
};

struct SpecificScreenConfigInfo {
    float radio = 0;
    // Holds on screens wider than `radio`, instead of narrower.
    bool validIfBigger = false;
    bool removeIt = false;
    std::vector<Vostrel::RectTransformData> newRectTransformData;
    FIELDS(radio, validIfBigger, removeIt, newRectTransformData);
};

// What changes on screens of other shapes.
struct SpecificScreenConfigData {
    std::vector<SpecificScreenConfigInfo> infos;
    FIELDS(infos);
};

namespace Gameplay {

// The layouts that upgrades give an item.
struct UpgradePositionsData {
    std::string upgradeIndexFromItemName;
    // By upgrade index less one, then position, then piece.
    std::vector<std::vector<std::vector<std::optional<Vostrel::RectTransformData>>>> datas;
    FIELDS(upgradeIndexFromItemName, datas);

    const std::string& GetUpgradeIndexFromItemName(const std::string& itemName) const {
        return upgradeIndexFromItemName.empty() ? itemName : upgradeIndexFromItemName;
    }
    // Null where the upgrade keeps the first level's layout.
    const Vostrel::RectTransformData* Find(int upgradeIndex, int position, int piece) const;
};

}  // namespace Gameplay
