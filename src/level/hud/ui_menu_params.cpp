/*
 * On each Update of the menu, polls the pointer and the keys and calls
 * TutorialManager::OnCloseMenu when none is held, so the call repeats while the menu keeps
 * updating.
 */
#include "level/hud/ui_menu_params.h"

#include "level/tutorial/tutorial_manager.h"

namespace Gameplay {
namespace {

bool AnyKeyHeld() {
    for (int key = 0; key < static_cast<int>(Key::Count); ++key) {
        if (Input::KeyHeld(static_cast<Key>(key))) return true;
    }
    return false;
}

}  // namespace

COMPONENT_FIELDS(MenuItemUnlock, canvasGroup, level, stage);
COMPONENT_FIELDS(UIMenuParams, items);

void UIMenuParams::Update() {
    if (Input::PointerHeld() || AnyKeyHeld()) return;
    TutorialManager::OnCloseMenu();
}

}  // namespace Gameplay
