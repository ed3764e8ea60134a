/*
 * Registers a level popup as the open one when its UI updates, and closes it by three routes that
 * differ in whether they update the top bar and tell GameplayManager.
 */
#include "level/popups/gameplay_popup_base_controller.h"

#include "level/play/gameplay_manager.h"
#include "ui/top_bar/ui_topbar_manager.h"

COMPONENT_FIELDS(GameplayPopupBaseController);

void GameplayPopupBaseController::UpdateUI() {
    Base::UpdateUI();
    instance_ = this;
}

void GameplayPopupBaseController::Close(Action onHideDone) {
    UITopbarManager::Instance()->UpdateTopBarState();
    CloseWithOutUpdateTopBar(onHideDone);
}

void GameplayPopupBaseController::CloseWithOutUpdateTopBar(Action onHideDone) {
    OnHide([onHideDone] {
        // Cleared before the callback, so a popup that registers itself during onHideDone is not
        // wiped afterwards.
        ClearInstance();
        onHideDone();
        Gameplay::GameplayManager::Instance()->OnInactivePopup();
    });
}

void GameplayPopupBaseController::OnCloseImmediately(Action onHideDone) {
    UITopbarManager::Instance()->UpdateTopBarState();
    OnHide([onHideDone] {
        ClearInstance();
        onHideDone();
    });
}
