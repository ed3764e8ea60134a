#pragma once

#include "engine/engine.h"
#include "social/leaderboards/leader_board_tab.h"

// One tab button of the level-end board, with a selected and an unselected look.
class LeaderBoardTabCtrl : public Component {
    COMPONENT(LeaderBoardTabCtrl, Component);

    // Replaces every click listener with one that runs `callBack`.
    void Init(Action callBack);
    void OnSelect();
    void UnSelect();
    void Align();
    Ref<Button> CacheButtonComponent();

    LeaderBoardTab tab = LeaderBoardTab::GLOBAL;
    Ref<Node> goSelect;
    Ref<Node> goUnSelect;
    int siblingIndexWhenSelect = 2;
    int anchorPosWhenUnselect = 10;
    Ref<Node> goToCall;

private:
    Ref<Button> btnComponent;
};
