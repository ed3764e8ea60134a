#pragma once

#include "ui/popups/ui_pop_windows.h"

class LeaderBoardController;

// The team quest's rankings as a window of their own; it closes once the player is in a team.
class UISocialTopTeamQuest : public UIPopWindows {
    COMPONENT(UISocialTopTeamQuest, UIPopWindows);

    void OnShow() override;
    void NewTeamDataEvent();

    Ref<LeaderBoardController> board;

protected:
    void Start() override;
};
