/*
 * Switches one tab button between its selected and unselected look and passes its clicks to a
 * callback. The button is looked up once and kept. Selecting a tab makes its button
 * non-interactable, so it takes no second click until UnSelect turns it on again.
 */
#include "social/leaderboards/leader_board_tab_ctrl.h"

#include "ui/audio/audio_manager.h"

COMPONENT_FIELDS(LeaderBoardTabCtrl, tab, goSelect, goUnSelect, siblingIndexWhenSelect, anchorPosWhenUnselect,
                 goToCall);

Ref<Button> LeaderBoardTabCtrl::CacheButtonComponent() {
    if (!btnComponent) btnComponent = GetComponent<Button>();
    return btnComponent;
}

void LeaderBoardTabCtrl::Init(Action callBack) {
    const Ref<Button> button = CacheButtonComponent();
    if (!button) return;
    button->onClick.Clear();
    button->onClick.Add(this, [callBack] {
        if (callBack) callBack();
    });
}

void LeaderBoardTabCtrl::OnSelect() {
    if (const Ref<Button> button = CacheButtonComponent()) button->SetInteractable(false);
    if (goSelect) goSelect->SetActive(true);
    if (goUnSelect) goUnSelect->SetActive(false);
    node().SetSiblingIndex(siblingIndexWhenSelect);
    Align();
}

void LeaderBoardTabCtrl::UnSelect() {
    if (const Ref<Button> button = CacheButtonComponent()) button->SetInteractable(true);
    if (goSelect) goSelect->SetActive(false);
    if (goUnSelect) goUnSelect->SetActive(true);
}

// Moves goToCall sideways only: with anchorPosWhenUnselect at 10, a node at (3, 7) goes to (10,
// 7). A value of 0 means the node stays where it is.
void LeaderBoardTabCtrl::Align() {
    if (!goToCall || anchorPosWhenUnselect == 0) return;
    goToCall->SetAnchoredPosition({static_cast<float>(anchorPosWhenUnselect), goToCall->AnchoredPosition().y});
}
