#pragma once

#include "engine/engine.h"

namespace EventSP {

class UISpecialEvent;

// The gift slot of one level of the event's path.
class ItemCard : public Component {
    COMPONENT(ItemCard, Component);

    void InitData(Ref<UISpecialEvent> owner, int rewardIndex);
    // Puts the slot's particles on a sorting layer and order, and its own canvas just above.
    void SortingOrder(const std::string& sortingLayerName, int order);

    Ref<Button> btnGift;
    int indexReward = -1;

protected:
    void Start() override;

private:
    Ref<UISpecialEvent> controller;
};

}  // namespace EventSP
