#pragma once

#include "ui/popups/ui_pop_windows.h"

// Shown once when the last restaurant's keys are complete: what comes next, over a few pages.
class UIPopupComingSoon : public UIPopWindows {
    COMPONENT(UIPopupComingSoon, UIPopWindows);

    void InitEvent();
    void InitRestName();
    void ShowPopup(int id);

    std::vector<Ref<Button>> btnNexts;
    std::vector<Ref<Node>> popups;
    Ref<Button> btnEmail, btnFace, btnInstagram;
    Ref<Text> txtRestName;

protected:
    void OnEnable() override;
};
