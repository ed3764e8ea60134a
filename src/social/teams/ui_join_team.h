#pragma once

#include "engine/core/fresh_start.h"
#include "ui/popups/ui_pop_windows.h"

// The map lesson's prompt to join a team: its one button opens the team window.
class UIJoinTeam : public UIPopWindows {
    COMPONENT(UIJoinTeam, UIPopWindows);

    // Closes the prompt and nothing more.
    void OnClosed();
    void OnClickBtnOutSide() override;

    static Ref<UIJoinTeam> Instance();

    Ref<Button> btnJoin;

protected:
    void Start() override;

private:
    void OpenTeams();

    static inline Ref<UIJoinTeam> instance_;
    static inline const engine::FreshStart::Keep atLaunch{instance_};
};
