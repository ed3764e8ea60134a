/*
 * Rebuilds the shop from the decoration table each time the window shows. Init makes one container
 * for each row number and one item for each entry, then selects the first item. A tapped item
 * comes back through OnSelect, which passes its data and sprite to the detail panel. The panel in
 * turn reads `currentResId` here to know whose coins to spend.
 */
#include "upgrades/decorations/decorate_controller.h"

#include "upgrades/decorations/decorate_detail_controller.h"
#include "upgrades/decorations/decorate_item_controller.h"
#include "upgrades/decorations/decorate_manager.h"
#include "upgrades/decorations/decorate_row_controller.h"

namespace {

constexpr int kShownRestaurant = 1;

}  // namespace

COMPONENT_FIELDS(DecorateController, atlasName, itemTemplate, rowTemplate, scrollView, detail);
COMPONENT_FIELDS(DecorateRowController, id);
COMPONENT_FIELDS(DecorateManager);

void DecorateController::OnShow() {
    Base::OnShow();
    Init(kShownRestaurant);
}

void DecorateController::Clear() {
    // The items were made under these containers, so they go with them, and the lists that refer
    // to them are emptied next.
    for (const auto& [row, container] : rowsById) {
        if (container) DestroyNow(&container->node());
    }
    rowsById.clear();
    listItems.clear();
    configRows.clear();
}

void DecorateController::Init(int resId) {
    Clear();
    currentResId = resId;
    // The panel's purchase returns early without this link.
    detail->controller = this;
    const std::vector<DecorateData>* rows = TableDecorate::GetDecorResDatasCfg(resId);
    detail->SetActive(rows != nullptr);
    if (!rows) return;

    configRows = *rows;
    for (const DecorateData& row : configRows) {
        // A row number seen for the first time yields a null Ref, filled below; entries with rows
        // 1, 1 and 2 make two containers.
        Ref<DecorateRowController>& container = rowsById[row.row];
        if (!container) {
            container = Templates::Instantiate(rowTemplate, scrollView->content)->GetComponent<DecorateRowController>();
            container->id = row.row;
        }
        const Ref<Node> made = Templates::Instantiate(itemTemplate, &container->node());
        const Ref<DecorateItemController> item = made->GetComponent<DecorateItemController>();
        item->Init(row, this);
        listItems.push_back(item);
    }
    // There is a first item, because the table returns null instead of an empty list.
    OnSelect(listItems.front());
    scrollView->SetVerticalPosition(1);
}

void DecorateController::OnSelect(Ref<DecorateItemController> item) {
    if (!item || !item->data) return;
    detail->Show(*item->data, GetSprite(item->data->image));
}

Sprite DecorateController::GetSprite(const std::string& name) const {
    const Atlas atlas = Atlas::Find(atlasName);
    // A missing atlas gives an empty sprite.
    return atlas ? atlas.GetSprite(name) : Sprite();
}

void DecorateController::ExportJson() {
    std::vector<DecorateData> laidOut;
    for (const Ref<DecorateItemController>& item : listItems) {
        if (!item || !item->data) continue;
        DecorateData row = *item->data;
        const Node& picture = item->imgItem->node();
        row.iconWidth = picture.Size().x;
        row.iconHeight = picture.Size().y;
        row.iconPosX = picture.LocalPosition().x;
        row.iconPosY = picture.LocalPosition().y;
        // The row number is taken from the container the item sits in now, so an item moved under
        // another row is exported with that row's number.
        if (const Ref<DecorateRowController> container = item->node().Parent()->GetComponent<DecorateRowController>())
            row.row = container->id;
        laidOut.push_back(row);
    }
    Log::Error(WriteJson(laidOut));
}
