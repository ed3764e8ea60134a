/*
 * Opens the shop on its bundle tab for the current restaurant when pressed, and lets other code
 * switch the button's dot and hide its note.
 */
#include "shop/store/store_btn_controller.h"

#include "shop/store/store_args.h"
#include "ui/map_view/map_view.h"
#include "ui/popups/popup_manager.h"

COMPONENT_FIELDS(StoreBtnController, Optional(redDot), Optional(txtNote), Optional(imgGift));

void StoreBtnController::Awake() {
    // On a node without a Button nothing is wired, and no press reaches OnClickStore.
    if (const Ref<Button> button = GetComponent<Button>()) button->onClick.Add(this, &StoreBtnController::OnClickStore);
}

void StoreBtnController::OnClickStore() {
    PopupManager::Open(UIConstants::UIStore, StoreArgs{.storeTab = STORE_TYPE::BUNDLE, .mapId = MapView::Restaurant()});
}

void StoreBtnController::SetRedDot(bool active) {
    if (redDot) redDot->SetActive(active);
}

void StoreBtnController::HideNote() {
    if (txtNote) txtNote->SetActive(false);
    if (imgGift) imgGift->SetActive(false);
}
