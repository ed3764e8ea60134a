#pragma once

#include "ui/popups/ui_pop_windows.h"

// The account is gone: a new game, or leave. Either way, and also when the window goes without a choice, the local
// save and the login are cleared.
class UIDeleteSuccced : public UIPopWindows {
    COMPONENT(UIDeleteSuccced, UIPopWindows);

    void OnClickBtnOutSide() override {}
    void OnClickNewGame();
    void OnClickExit();

    // The account is gone on the server: from the frame of that answer on, the device holds neither its save nor its
    // login, so that a game closed on this window comes back as a new player.
    static void ForgetAccount();

    Ref<Button> btnNewGame, btnExit;
    bool chooseAnAction = false;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    static void ClearLocal();
};
