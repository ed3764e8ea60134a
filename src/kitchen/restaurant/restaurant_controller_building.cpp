/*
 * Turns a restaurant's data containers into nodes and HierachyItem objects. SetData drives it: it
 * stores the containers, fits the kitchen to the screen, builds the items one by one and then
 * calls SetupSplit on them. Layouts are looked up in layers, with a rect for the present upgrade
 * level ahead of the base rect, and a screen override applied on top when an item is built.
 */
#include "kitchen/restaurant/restaurant_controller.h"

#include "foundation/diagnostics/exception_man.h"
#include "foundation/utilities/device.h"
#include "kitchen/common/zanfor_utilities.h"
#include "kitchen/config/configs_manager.h"
#include "kitchen/upgrades/restaurant_upgrade_manager.h"
#include "level/hud/ui_manager.h"
#include "level/play/gameplay_hierachy_manager.h"
#include "level/restaurant_loader/load_restaurant_manager.h"

namespace Gameplay {
namespace {

using Vostrel::RectTransformData;

// The container with this name gets a canvas of its own when it is created, and that canvas
// becomes InteractionItemsGraphicRaycaster.
constexpr std::string_view kInteractionItems = "Interaction Items";

const SpecificScreenConfigInfo* FindScreenOverride(const RestaurantItemComponentsContainer& container) {
    if (!container.specificScreenConfigData) return nullptr;
    const float ratio = Vostrel::Utilities::ScreenRatio();
    return FindIf(container.specificScreenConfigData->infos, [ratio](const SpecificScreenConfigInfo& info) {
        // The first matching entry wins. On a screen with ratio 1.78, an entry with radio 1.5
        // matches if validIfBigger is set, and one with radio 2 matches if it is not. A radio
        // equal to the ratio matches neither way.
        return info.validIfBigger ? info.radio < ratio : info.radio > ratio;
    });
}

// Null when the kitchen fits this screen as it is.
const SpecificScreenScaleData* FindScreenScale() {
    const auto configs = ConfigsManager::Instance();
    const SpecificScreenScaleData* scale = &configs->GetRestConfig(-1).screenScale;
    // A limit of zero or less means that the restaurant sets no scale of its own, and the general
    // one is tried. A restaurant with its own limit does not fall back, even when the screen is
    // too wide for it. With a limit of 1.6, a ratio of 1.33 is scaled and 1.78 is not.
    if (scale->smallerThanRadio <= 0) scale = configs->SpecificScreenScaleDataFromWholeConfig();
    return scale && Vostrel::Utilities::ScreenRatio() < scale->smallerThanRadio ? scale : nullptr;
}

}  // namespace

void RestaurantController::SetData(int restaurant, ItemContainers containers, Action onDone) {
    instance_ = this;
    Restaurant = restaurant;
    // The containers must be in place before the next steps, since scaling, building and the rect
    // lookups all read them from this member.
    rawContainers_s = std::move(containers);
    SetScreenScaler();
    for (const auto& [name, container] : rawContainers_s) BuildItem(name, container);
    // A second pass, so that all the items are in the map before the first SetupSplit runs.
    for (const auto& [name, item] : hierachyItems_s) item->SetupSplit();
    onDone();
}

void RestaurantController::SetScreenScaler() {
    const SpecificScreenScaleData* data = FindScreenScale();
    const Vec2 scale = data ? Vec2(data->localScale.GetValue()) : Vec2{1, 1};
    const Ref<Node> scaler = GameplayHierachyManager::Instance()->screenScalerRectTransform;
    // Without data the scaler is put back to zero and to scale 1, so nothing remains from an
    // earlier restaurant.
    scaler->SetLocalPosition(data ? Vec2(data->localPosition.GetValue()) : Vec2{});
    scaler->SetLocalScale(scale);

    for (const auto& [name, container] : rawContainers_s) {
        if (scale.x == 1 || scale.y == 1 || !container->realPositionData) continue;
        // The offsets are changed in the container itself, which BuildItem later shares with the
        // item, so this has to come before building and may run once per set of containers. At
        // scale 0.8, 0.9 an offset of 10, 20 becomes 8, 18.
        for (Vostrel::Vector3Custom& offset : container->realPositionData->realPositions) {
            offset.x *= scale.x;
            offset.y *= scale.y;
        }
    }
    if (UIManager::IsInstanced()) UIManager::Instance()->SetAnchorBoost();
}

void RestaurantController::BuildItem(const std::string& name,
                                     const std::shared_ptr<RestaurantItemComponentsContainer>& container) {
    const SpecificScreenConfigInfo* screen = FindScreenOverride(*container);
    // The item gets no node and no entry in hierachyItems_s, but its container stays in
    // rawContainers_s.
    if (screen && screen->removeIt) return;

    const RestaurantItemData& data = container->restaurantItemData.value();
    const auto buildPosition = [&](int index, Ref<Node> parent) {
        const Ref<Node> go = InstantiateNewGo(name, parent);
        GetRect_Item(name, index).ApplyToGo(go);
        // Applied after the normal rect and only for the values it has, so an override may change
        // a part of the layout and keep the rest. Positions beyond its list keep the normal rect.
        if (screen && IsIndexIn(screen->newRectTransformData, index)) {
            screen->newRectTransformData[index].ApplyToGoIfHasValue(go);
        }
        return go;
    };

    const Ref<Node> parent = GetItemContainerTransform(data.parentTransformName);
    Ref<Node> go;
    // A single position sits directly in the container node. Otherwise a node with the item's name
    // holds the positions as children.
    if (data.GetTotalPositions() == 1) {
        go = buildPosition(0, parent);
    } else {
        go = Node::Create(name, parent);
        for (int index = 0; index < data.GetTotalPositions(); ++index) {
            const Ref<Node> position = buildPosition(index, go);
            // Moving each new child to the front reverses the order: positions 0, 1, 2 end up as
            // 2, 1, 0.
            if (data.inverveOrder) position->SetAsFirstSibling();
        }
    }
    const Shared<HierachyItem> item = Make<HierachyItem>(name, go, *this, container);
    hierachyItems_s[name] = item;
}

Ref<Node> RestaurantController::GetItemContainerTransform(const std::string& name) {
    if (const Ref<Node> existing = node().Find(name)) return existing;
    const Ref<Node> created = Node::Create(name, node());
    // Done only on creation, so items that name the same container later share the one canvas.
    if (name == kInteractionItems) InteractionItemsGraphicRaycaster = ZanforUtilities::CreateCanvas(created, true);
    return created;
}

Ref<Node> RestaurantController::InstantiateNewGo(const std::string& itemName, Ref<Node> parent) {
    const RestaurantItemComponentsContainer& container = *rawContainers_s.at(itemName);
    // A skeleton template takes precedence over any sprite.
    if (container.object_s.skeletonTemplate) return Instantiate(container.object_s.skeletonTemplate, parent);

    const Ref<Node> go = Node::Create(itemName, parent);
    // A collection gets a bare node without an image, because its layout is kept per piece, as
    // GetRect_Piece shows.
    if (container.collectionItemData) return go;
    const Ref<Image> image = go->AddComponent<Image>();
    image->takesTaps = false;
    image->sprite = container.object_s.sprite;
    if (!image->sprite) {
        const Ref<LoadRestaurantManager> loader = LoadRestaurantManager::Instance();
        image->sprite = loader->GetAtlasSprite(Restaurant, loader->AtlasSpriteName(Restaurant, itemName));
    }
    return go;
}

// Upgrade positions of a collection belong to its pieces, so they are skipped here and used in
// GetRect_Piece. For other items the rect of the present upgrade level is tried first, as piece 0,
// and the base rect follows if there is none. The base rect is a reference into the stored
// container, so do not keep it past the next SetData.
const RectTransformData& RestaurantController::GetRect_Item(const std::string& itemName, int index) const {
    const RestaurantItemComponentsContainer& container = *rawContainers_s.at(itemName);
    if (container.upgradePositions && !container.collectionItemData) {
        const int upgradeIndex = RestaurantUpgradeManager::GetUpgradeIndexFromItemName(
            container.upgradePositions->GetUpgradeIndexFromItemName(itemName));
        if (const RectTransformData* rect = container.upgradePositions->Find(upgradeIndex, index, 0)) return *rect;
    }
    const std::vector<RectTransformData>& rects = container.restaurantItemData.value().rectTransformDatas;
    if (IsIndexIn(rects, index)) return rects[index];
    throw ExceptionMan::GetException_File(LoadRestaurantManager::path,
                                          {"Not found rect of item", itemName, "Index", index});
}

const RectTransformData& RestaurantController::GetRect_Piece(const RestaurantItemComponentsContainer& container,
                                                             int index, int piece) const {
    const CollectionItemData& collection = container.collectionItemData.value();
    if (container.upgradePositions) {
        // The upgrade level comes from the item that the piece names, so pieces of one collection
        // can follow different upgrades.
        const int upgradeIndex =
            RestaurantUpgradeManager::GetUpgradeIndexFromItemName(collection.pieces.at(piece).upgradeIndexFromItem);
        if (const RectTransformData* rect = container.upgradePositions->Find(upgradeIndex, index, piece)) return *rect;
    }
    // The outer list goes by position and the inner one by piece; both are checked because their
    // lengths come from data.
    if (IsIndexIn(collection.transforms, index) && IsIndexIn(collection.transforms[index], piece)) {
        return collection.transforms[index][piece];
    }
    throw ExceptionMan::GetException_File(LoadRestaurantManager::path,
                                          {"GetRect_Piece error, sib idx", index, "piace idx", piece});
}

}  // namespace Gameplay
