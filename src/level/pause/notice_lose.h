#pragma once

#include "level/popups/gameplay_popup_base_controller.h"

// Asks whether to give up, without a list of what that forfeits.
class NoticeLose : public GameplayPopupBaseController {
    COMPONENT(NoticeLose, GameplayPopupBaseController);

    void UpdateUI() override;
    // Gives up.
    void OnClosedpButton();
    void ClickKeepPlaying();

private:
    Ref<Button> btnKeep;
};
