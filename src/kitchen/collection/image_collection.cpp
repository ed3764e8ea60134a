/*
 * Keeps one Image for each piece of a dish and switches them on and off by state. The constructor
 * finds or makes the piece nodes, and the Update overloads then set layouts, sprites or the state.
 * All of them go by the piece's index, so layouts, sprites and state flags must be in the order of
 * `pieces`.
 */
#include "kitchen/collection/image_collection.h"

#include "foundation/diagnostics/exception_man.h"
#include "kitchen/common/zanfor_utilities.h"
#include "level/restaurant_loader/load_restaurant_manager.h"

namespace Gameplay {

ImageCollection::ImageCollection(Ref<Node> father, const std::vector<CollectionItemPieceInfo>& pieces,
                                 std::shared_ptr<const CollectionStates> states)
    : states_(std::move(states)) {
    for (const CollectionItemPieceInfo& piece : pieces) {
        if (piece.pieceName.empty()) {
            throw ExceptionMan::GetException_File(LoadRestaurantManager::path,
                                                  {"ImageCollection", "Pieace name must be valid!", piece.atlasName});
        }
        // A child that already has the piece's name is used again, and only missing ones are made.
        Ref<Node> go = father->Find(piece.pieceName);
        if (!go) go = Node::Create(piece.pieceName, father);
        images_.push_back(go->GetOrAddComponent<Image>());
        images_.back()->takesTaps = false;
    }
    // A touch area that was the first child goes to the end, after the pieces just added.
    if (father->ChildCount() > 0 && ZanforUtilities::IsTouchAreaGo(*father->Child(0))) {
        father->Child(0)->SetAsLastSibling();
    }
}

void ImageCollection::Update(const std::vector<Vostrel::RectTransformData>& rects) {
    // A list shorter than the pieces makes at() throw, with the earlier pieces already changed.
    // Extra entries are ignored.
    for (int i = 0; i < Count(images_); ++i) rects.at(i).ApplyToGo(images_[i]->node());
}

void ImageCollection::Update(const std::vector<Sprite>& sprites) {
    for (int i = 0; i < Count(images_); ++i) images_[i]->sprite = sprites.at(i);
}

bool ImageCollection::Update(const std::string& state) {
    // `state_` starts out empty, so asking for an empty state first also returns false.
    if (state == state_) return false;
    state_ = state;
    const auto shown = states_->find(state);
    // A state with no flags counts as unknown. Otherwise it must hold a flag for each piece, as
    // the loop below reads by index.
    if (shown == states_->end() || shown->second.empty()) {
        throw ExceptionMan::GetException_File(LoadRestaurantManager::path,
                                              {"IC - Not found state", state, Count(*states_)});
    }
    for (int i = 0; i < Count(images_); ++i) images_[i]->SetActive(shown->second[i]);
    // Listeners get no argument. They run last, so State() and the pictures are already the new
    // ones.
    for (const Action& listener : onChangeState_) listener();
    return true;
}

}  // namespace Gameplay
