/*
 * The arrow toggles between ShowAllBtn and HideBtn, which both work on lstButtonActive, the list
 * that CheckShowAll takes of the foldable buttons in use. SetUnfolded then switches those buttons
 * and turns the arrow. An empty list means that there is nothing to fold, and the arrow is hidden.
 */
#include "ui/widgets/bottom_ui.h"

COMPONENT_FIELDS(BottomUI, Optional(lstAllButton), Optional(lstButton), Optional(lstObjNote), btnArrow, iconBtnArrow,
                 noteBtnArrow, Optional(rectRoot), Optional(rectMenu));

namespace {

bool IsShown(const Ref<Node>& node) {
    return node && node->IsActiveSelf();
}

}  // namespace

void BottomUI::Start() {
    btnArrow->onClick.Add(this, &BottomUI::ClickBtnArrow);
}

void BottomUI::ClickBtnArrow() {
    if (isShow) {
        HideBtn();
    } else {
        ShowAllBtn();
    }
}

void BottomUI::CheckShowAll() {
    // Two buttons or fewer need no folding; from three on the arrow may appear.
    if (CountIf(lstAllButton, IsShown) <= 2) return btnArrow->SetActive(false);
    // Keeps the buttons that are showing now, so that unfolding later does not bring up one that
    // was hidden for another reason.
    lstButtonActive = Filter(lstButton, IsShown);
    ShowAllBtn();
}

void BottomUI::ShowAllBtn() {
    isShow = true;
    isClickHide = false;
    btnArrow->SetActive(!lstButtonActive.empty());
    if (lstButtonActive.empty()) return;
    // An x scale of -1 mirrors the arrow while the menu is open, and 1 turns it back.
    SetUnfolded(true);
    noteBtnArrow->SetActive(false);
}

void BottomUI::HideBtn() {
    // Looking for buttons unfolds the menu, so it comes before the flags are set.
    if (lstButtonActive.empty()) CheckShowAll();
    isShow = false;
    isClickHide = true;
    noteBtnArrow->SetActive(false);
    if (lstButtonActive.empty()) return btnArrow->SetActive(false);
    SetUnfolded(false);
    // Must follow `isShow = false`, since the dot is shown just while the menu is folded.
    CheckShowNoteBtnArrow();
}

void BottomUI::SetUnfolded(bool unfolded) {
    for (const Ref<Node>& button : lstButtonActive) button->SetActive(unfolded);
    for (const Ref<Node>& part : {iconBtnArrow, noteBtnArrow}) {
        part->SetLocalScale({unfolded ? -1.f : 1.f, part->LocalScale().y});
    }
}

void BottomUI::CheckShowNoteBtnArrow() {
    if (!isShow && AnyOf(lstObjNote, IsShown)) noteBtnArrow->SetActive(true);
}

void BottomUI::ScalePanelBnt() {
    // The limit is a ratio of 1.9: a 2000 by 1000 screen shrinks the panels, an 1800 by 1000 one
    // does not.
    if (Screen::Size().x <= 1.9f * Screen::Size().y) return;
    const auto shrink = [](Node& panel, Vec2 shift) {
        // The shift adds to the present position, so a second call would move the panels again.
        panel.SetLocalScale(0.86f);
        panel.SetAnchoredPosition(panel.AnchoredPosition() + shift);
    };
    shrink(*rectRoot, {0, -26});
    shrink(*rectMenu, {17, -14});
}
