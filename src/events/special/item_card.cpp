#include "events/special/item_card.h"

#include "events/special/ui_special_event.h"
#include "ui/widgets/wire_button.h"

COMPONENT_FIELDS(EventSP::ItemCard, btnGift, indexReward);

namespace EventSP {

void ItemCard::Start() {
    // The slot's tap only opens or closes the bubble, without a sound.
    WireQuietButton(btnGift, this, [this] {
        if (controller) controller->ShowRewarBox(node().Position() + Vec2{-1.7f, 1.0f}, indexReward);
    });
}

void ItemCard::InitData(Ref<UISpecialEvent> owner, int rewardIndex) {
    controller = owner;
    indexReward = rewardIndex;
}

void ItemCard::SortingOrder(const std::string& sortingLayerName, int order) {
    // Particles draw in their canvas's order, so each gets a canvas of its own.
    for (const Ref<Particles>& particles : node().GetComponentsInChildren<Particles>(true)) {
        particles->node().GetOrAddComponent<Canvas>()->SetSorting(sortingLayerName, order);
    }
    if (const Ref<Canvas> canvas = GetComponent<Canvas>()) canvas->SetSorting(sortingLayerName, order + 1);
}

}  // namespace EventSP
