/*
 * Builds the dish menu when it is first asked for, then shows and hides that one copy.
 * ChangeMenuState calls CreateMenu while uiMenuParams is null; CreateMenu clones the restaurant's
 * template, gives it its pictures and ends in UpdateMenu, which reveals the recipes reached so
 * far. Showing an existing menu does not refresh its recipes, so a change of level needs a call to
 * UpdateMenu.
 */
#include "foundation/bundles/atlas_hub.h"
#include "kitchen/common/zanfor_utilities.h"
#include "kitchen/restaurant/general_resources_manager.h"
#include "level/hud/ui_manager.h"
#include "level/hud/ui_menu_params.h"
#include "level/play/gameplay_manager.h"
#include "level/restaurant_loader/load_restaurant_manager.h"

namespace Gameplay {
namespace {

constexpr const char* kMenuName = "MenuEmpty";

// A menu's template names its pictures and holds none.
Sprite MenuSprite(const std::string& name, Vostrel::AtlasHub& menuAtlas) {
    if (name == kMenuName) return menuAtlas.GetSprite("MenuBG");
    if (name == "MenuEqualIcon" || name == "MenuItemBG" || name == "MenuPlusIcon") return menuAtlas.GetSprite(name);
    return LoadRestaurantManager::Instance()->GetAtlasSprite(GameplayManager::CurrentRestaurant, name);
}

}  // namespace

void UIManager::ChangeMenuState(bool active) {
    if (active && !uiMenuParams) CreateMenu();
    // CreateMenu may have returned early and left uiMenuParams null; the next opening then tries
    // again. A call that changes nothing stops here too, so OnShowMenu hears of real changes.
    if (!uiMenuParams || uiMenuParams->IsActiveSelf() == active) return;
    uiMenuParams->SetActive(active);
    GameplayManager::Instance()->OnShowMenu(active);
    SetActiveBlackBG(active, 0.5f);
}

void UIManager::CreateMenu() {
    const std::shared_ptr<Vostrel::AtlasHub> atlas = GeneralResourcesManager::Instance()->LoadMenuAtlas(true);
    if (!atlas) return;
    const Ref<Node> original = LoadRestaurantManager::Instance()->GetMenuBundleGo();
    if (!original) return;

    const Node& backdrop = configs.blankBlackBgImage->node();
    const Ref<Node> menu = Instantiate(original, backdrop.Parent());
    menu->SetSiblingIndex(backdrop.SiblingIndex() + 1);
    // MenuSprite picks the background by this name, so the rename must come before the loop over
    // the images.
    menu->SetName(kMenuName);
    // Starts hidden, so that ChangeMenuState sees a change and goes on to show it.
    menu->SetActive(false);
    for (const Ref<Image>& image : menu->GetComponentsInChildren<Image>(true)) {
        if (image->Name() != ZanforUtilities::SPRITE_NAME_TOUCH_AREA) image->sprite = MenuSprite(image->Name(), *atlas);
    }
    uiMenuParams = menu->GetComponent<UIMenuParams>();
    UpdateMenu();
}

void UIManager::UpdateMenu() {
    if (!uiMenuParams) return;
    for (const Ref<MenuItemUnlock>& item : uiMenuParams->items) {
        const bool known =
            GameplayManager::IsEndless || ZanforUtilities::IsLowerOrEqualsCurrentLevel(item->level, item->stage);
        item->canvasGroup->alpha = known ? 1 : 0;
    }
}

void UIManager::SetActiveBlackBG(bool active, float alpha) {
    if (active) configs.blankBlackBgImage->SetAlpha(Clamp01(alpha));
    configs.blankBlackBgImage->SetActive(active);
}

}  // namespace Gameplay
