#pragma once

#include "ui/popups/ui_pop_windows.h"

// Three pages that announce the teams, the events and the happy tasks, with where each opens.
class UIPreview : public UIPopWindows {
    COMPONENT(UIPreview, UIPopWindows);

    // Shows page 1, 2 or 3 alone; another number changes nothing.
    void ShowPreviewSTT(int page);

    Ref<Node> popup1, popup2, popup3;
    Ref<Button> btnOk1, btnOk2, btnOk3;
    Ref<Text> txtSocialContent, txtWqtContent2, txtWqtContent3, txtHappinessContent;

protected:
    void Start() override;

private:
    void Finish();
};
