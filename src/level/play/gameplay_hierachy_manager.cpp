/*
 * Finds the layers of the loaded restaurant by name and puts a dark shade among them on demand.
 * Lookups go through the first child of the screen scaler on each call, so they follow a change of
 * restaurant.
 */
#include "level/play/gameplay_hierachy_manager.h"

#include "foundation/diagnostics/developer_seam.h"
#include "foundation/routines/mono_manager.h"
#include "kitchen/common/zanfor_utilities.h"

namespace Gameplay {

COMPONENT_FIELDS(GameplayHierachyManager, restGo, screenScalerRectTransform, graphicRaycaster);

Ref<Node> GameplayHierachyManager::FindLayer(std::string_view name) const {
    if (!screenScalerRectTransform || screenScalerRectTransform->ChildCount() == 0) return nullptr;
    return screenScalerRectTransform->Child(0)->Find(name);
}

Ref<Node> GameplayHierachyManager::BackgroundItemFrontofCustomersTransfrom() const {
    return FindLayer("Background Items (Front of Customers)");
}

Ref<Node> GameplayHierachyManager::CustomersFather() const {
    return FindLayer(ZanforUtilities::GO_NAME_CUSTOMERS_FATHER);
}

Ref<Node> GameplayHierachyManager::UICanvasFather() const {
    return DeveloperSeam::IsDebugRun() ? Ref<Node>(MonoManager::Instance()->node()) : restGo;
}

void GameplayHierachyManager::SetActiveBlackBlur(bool active) {
    // The shade is made when first shown; hiding it creates nothing. If the front layer is not
    // there yet, blackBlur stays null and the next showing tries again.
    if (active && !blackBlur) CreateBlackBlur();
    if (blackBlur) blackBlur->SetActive(active);
}

void GameplayHierachyManager::CreateBlackBlur() {
    const Ref<Node> front = BackgroundItemFrontofCustomersTransfrom();
    if (!front) return;
    blackBlur = Node::Create("BlackBlur", front->Parent());
    blackBlur->SetSiblingIndex(1);
    blackBlur->SetSize({3000, 3000});
    const Ref<Image> shade = blackBlur->AddComponent<Image>();
    shade->color = Color::Black().WithAlpha(0.5f);
    // The shade covers a wide area, so it must let taps through to what lies beneath.
    shade->takesTaps = false;
}

}  // namespace Gameplay
