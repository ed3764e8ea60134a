#pragma once

#include "kitchen/collection/collection_item_data.h"

namespace Gameplay {

// The piece pictures of one position of a collection item, showing one state at a time.
class ImageCollection {
public:
    ImageCollection(Ref<Node> father, const std::vector<CollectionItemPieceInfo>& pieces,
                    std::shared_ptr<const CollectionStates> states);

    void Update(const std::vector<Vostrel::RectTransformData>& rects);
    void Update(const std::vector<Sprite>& sprites);
    // False when that state shows already. An unknown state throws.
    bool Update(const std::string& state);

    const std::string& State() const { return state_; }
    bool IsParamNullOrStateEquals(const std::string& state) const { return state.empty() || state == state_; }
    void AddOnChangeStateAction(Action action) { onChangeState_.push_back(std::move(action)); }

private:
    std::vector<Ref<Image>> images_;
    std::shared_ptr<const CollectionStates> states_;
    std::string state_;
    std::vector<Action> onChangeState_;
};

}  // namespace Gameplay
