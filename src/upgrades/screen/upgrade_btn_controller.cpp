/*
 * Drives a tab button's look and whether it can be pressed; Select and Dis undo each other, and
 * the screen calls them in pairs so that one tab shows as chosen.
 */
#include "upgrades/screen/upgrade_btn_controller.h"

COMPONENT_FIELDS(UpgradeBtnController, btnComponent, imgBG, sprBGSelect, sprBGDis, redNote);

namespace {

constexpr float kSelectSeconds = 0.5f;

}  // namespace

void UpgradeBtnController::Awake() {
    if (!btnComponent) btnComponent = GetComponent<Button>();
}

void UpgradeBtnController::Init(Action onClick) {
    btnComponent->onClick.Clear();
    btnComponent->onClick.Add(this, [this, onClick] {
        // Selected before the callback, which may undo it: with no machine rows, the screen
        // selects the ingredient button instead.
        Select();
        onClick();
    });
}

void UpgradeBtnController::Select() {
    imgBG->sprite = sprBGSelect;
    btnComponent->SetEnabled(false);
    Tween::Scale(node(), 1, kSelectSeconds).SetEase(Ease::OutBack).SetTarget(this);
}

void UpgradeBtnController::Dis() {
    imgBG->sprite = sprBGDis;
    btnComponent->SetEnabled(true);
}

void UpgradeBtnController::DisableClick() {
    btnComponent->SetEnabled(false);
}

void UpgradeBtnController::EnableClick() {
    btnComponent->SetEnabled(true);
}

void UpgradeBtnController::SetRedNote(bool active) {
    redNote->SetActive(active);
}
