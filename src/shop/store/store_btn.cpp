/*
 * Swaps a shop tab button between its selected and deselected look; the selected one is disabled,
 * so OnDeSelect must run before it can be pressed again.
 */
#include "shop/store/store_btn.h"

COMPONENT_FIELDS(StoreBtn, type, txtTab, imgLight, btnTab, spriteSelected, spriteDeselect);

namespace {

const Color kLabel{0x8F / 255.f, 0x37 / 255.f, 0x2E / 255.f, 1};

}  // namespace

void StoreBtn::OnSelect() {
    imgLight->sprite = spriteSelected;
    txtTab->SetEdgeColor(kLabel);
    btnTab->SetEnabled(false);
}

void StoreBtn::OnDeSelect() {
    imgLight->sprite = spriteDeselect;
    txtTab->SetEdgeColor(kLabel);
    btnTab->SetEnabled(true);
}
