/*
 * Fills one item from its table row and sends its taps to the window's OnSelect.
 */
#include "upgrades/decorations/decorate_item_controller.h"

#include "upgrades/decorations/decorate_controller.h"

COMPONENT_FIELDS(DecorateItemController, imgItem, txtCost, btnItem);

void DecorateItemController::Init(const DecorateData& row, Ref<DecorateController> window) {
    data = row;
    controller = window;
    txtCost->SetText(Strings::ToString(row.costGem));
    imgItem->sprite = window ? window->GetSprite(row.image) : Sprite();
    // Removing this item's earlier handler keeps a repeated Init from selecting twice.
    btnItem->onClick.RemoveAll(this);
    btnItem->onClick.Add(this, [this] {
        if (controller) controller->OnSelect(this);
    });
}
