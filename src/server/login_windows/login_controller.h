#pragma once

#include "ui/popups/ui_pop_windows.h"

struct APIResultBase;

// One button that connects to the social network, or logs out when the game is connected.
class LoginController : public UIPopWindows {
    COMPONENT(LoginController, UIPopWindows);

    void InitBtnEvents() override;
    // The panel offers no second network; its button only says whether the game is offline.
    void OnClickBtnGoogle();

    Ref<Button> btnFacebook;
    Ref<Text> txtFacebook;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void OnClickBtnFacebook();
    void OnClickLogOut();
    void OnLoginSucess(const std::shared_ptr<APIResultBase>& result, bool loginCloud);
};
