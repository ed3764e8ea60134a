/*
 * Declares the account picker, which carries one follow-up action from whoever opens it to the
 * moment it closes.
 */
#pragma once

#include "ui/popups/ui_pop_windows.h"

struct APIResultBase;

// Lets the player pick the account to link the game to.
class UILoginOptions : public UIPopWindows {
    COMPONENT(UILoginOptions, UIPopWindows);

    // A second call replaces the earlier action, since only one is held.
    void SetNextAction(Action action) { nextAction = std::move(action); }
    void OnClickBtnClose() override;

    Ref<Text> txtNum;
    Ref<Button> btnApple;
    Ref<Button> btnFaceBook;

protected:
    void Awake() override;

private:
    void OnClickBtnApple();
    void OnClickBtnFaceBook();
    void GameLoginEvent(const std::shared_ptr<APIResultBase>& result, bool loginCloud);

    Action nextAction;
};
