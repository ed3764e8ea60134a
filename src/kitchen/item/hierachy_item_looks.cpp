/*
 * Places the parts of a kitchen item and gives them their pictures. An ordinary item has one
 * sprite for all its parts, while a collection item has a list of sprites and rects, one per
 * piece. Sprites come from the restaurant's atlas and rects from the restaurant controller.
 * Setup_CollectionItem has to run before the other collection updates, because they write into the
 * ImageCollection that it creates in each part.
 */
#include "kitchen/item/hierachy_item.h"

#include "kitchen/common/zanfor_utilities.h"
#include "kitchen/restaurant/restaurant_controller.h"
#include "level/play/gameplay_manager.h"
#include "level/restaurant_loader/load_restaurant_manager.h"

namespace Gameplay {

Vec3 HierachyItem::ServeStartWorldPosition(const Part& part) const {
    const Vec2 position = part.go_s->Position();
    if (!container_s->realPositionData) return position;
    return position + Vec2(container_s->realPositionData->realPositions.at(part.SiblingIndex).GetValue());
}

void HierachyItem::UpdatePositions() {
    if (!container_s->upgradePositions) return;
    for (Part* part : parts) part->ApplyTransform(controller_s->GetRect_Item(Name, part->SiblingIndex));
}

// Moves each listed part to the place right after the node of another item's part. The place is
// worked out anew for each, so parts 0 and 1 coming from another parent end in the order below, 1,
// 0. The part's own SiblingIndex is const and keeps its old number.
void HierachyItem::SetupSplit() {
    if (!container_s->splitData) return;
    for (const SplitInfo& split : container_s->splitData->info) {
        const Ref<Node> below = controller_s->GetHierachyItem(split.itemName).GetPart(split.itemIndex)->go_s;
        for (const int index : split.thisIndexes) {
            const Ref<Node> go = GetPart(index)->go_s;
            go->SetParent(below->Parent(), true);
            go->SetSiblingIndex(below->SiblingIndex() + 1);
        }
    }
}

void HierachyItem::UpgradeAll(const Sprite& sprite) {
    if (!sprite) return;
    for (Part* part : parts) part->UpdateSprite(sprite);
}

// Collection items are left out because their pictures are set piece by piece in
// UpdateSpritesForCollection.
void HierachyItem::UpgradeAll(bool isAtlas, bool hasUpgradeSkins) {
    if (IsCollecitonItem() || !isAtlas || !hasUpgradeSkins) return;
    const Ref<LoadRestaurantManager> loader = LoadRestaurantManager::Instance();
    const int restaurant = controller_s->Restaurant;
    UpgradeAll(loader->GetAtlasSprite(restaurant, loader->AtlasSpriteName(restaurant, Name)));
}

bool HierachyItem::PlayLaunchEffect() {
    bool played = false;
    for (Part* part : parts) {
        if (!part->PlayLaunchEffect()) break;
        played = true;
    }
    return played;
}

Routine HierachyItem::PlayUpgradeEffect_CRT() {
    // The routine reads the parts again after each wait, so it holds the item until the last part
    // is done.
    const Shared<HierachyItem> keepAlive = this;
    for (Part* part : parts) {
        // The node is tested on each turn, as it may have gone during an earlier wait. A skipped
        // part costs no frame.
        if (!part->go_s || !part->IsActive()) continue;
        part->PlayEffectUnlockNew();
        co_await NextFrame();
    }
}

void HierachyItem::Setup_CollectionItem() {
    const std::shared_ptr<const CollectionStates> states = GenerateCollectionStates();
    for (Part* part : parts) part->GenerateImageColllection(container_s->collectionItemData->pieces, states);
    UpdateSpritesForCollection();
    UpdateRectsForCollection();
}

// Turns each state into one flag per piece, in the order of the pieces: with pieces A, B and C, a
// state that names A and C becomes true, false, true. If a state name occurs twice, the later one
// wins.
std::shared_ptr<const CollectionStates> HierachyItem::GenerateCollectionStates() {
    CollectionItemData& data = *container_s->collectionItemData;
    const auto states = std::make_shared<CollectionStates>();
    // The definitions are moved out of the container, so only the first call gets them.
    for (const CollectionStateDefinition& definition : std::exchange(data.definitions, {})) {
        std::vector<bool> shown;
        for (const CollectionItemPieceInfo& piece : data.pieces) {
            shown.push_back(Contains(definition.pieaceNames, piece.pieceName));
        }
        (*states)[definition.stateName] = std::move(shown);
    }
    return states;
}

std::vector<Sprite> HierachyItem::GetUpdatedSpritesForCollection() const {
    std::vector<Sprite> sprites;
    for (const CollectionItemPieceInfo& piece : container_s->collectionItemData->pieces) {
        const std::string name = piece.upgradeIndexFromItem.empty()
                                     ? piece.atlasName
                                     : ZanforUtilities::GetSubfixedName(piece.atlasName, piece.upgradeIndexFromItem);
        sprites.push_back(LoadRestaurantManager::Instance()->GetAtlasSprite(controller_s->Restaurant, name));
    }
    return sprites;
}

void HierachyItem::UpdateSpritesForCollection() {
    if (!IsCollecitonItem()) return;
    const std::vector<Sprite> sprites = GetUpdatedSpritesForCollection();
    for (Part* part : parts) part->ImageCollection->Update(sprites);
}

// Rects depend on the part as well as the piece, so the list is built anew for each part, whereas
// the sprites are looked up once for all.
void HierachyItem::UpdateRectsForCollection() {
    for (Part* part : parts) {
        std::vector<Vostrel::RectTransformData> rects;
        for (int piece = 0; piece < engine::Count(container_s->collectionItemData->pieces); ++piece) {
            rects.push_back(controller_s->GetRect_Piece(*container_s, part->SiblingIndex, piece));
        }
        part->ImageCollection->Update(rects);
    }
}

void HierachyItem::Setup_ImageByLevelData() {
    // The lookup waits until the action runs, so it uses the restaurant and image name of that
    // moment.
    onSetupLevelActions.Add([this] {
        const Sprite sprite = LoadRestaurantManager::Instance()->GetAtlasSprite(
            GameplayManager::CurrentRestaurant, container_s->imageByLevel->GetImageName());
        for (Part* part : parts) part->UpdateSprite(sprite);
    });
}

}  // namespace Gameplay
