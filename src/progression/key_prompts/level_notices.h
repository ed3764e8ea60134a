#pragma once

#include "ui/popups/ui_pop_windows.h"

// The restaurant has no level left to play.
class UINoLevel : public UIPopWindows {
    COMPONENT(UINoLevel, UIPopWindows);

    void InitBtnEvents() override;
    void OnClickBtnOk() { OnClickBtnClose(); }
    void OnClickBtnNavi();

    Ref<Button> btnOk, btnNavigation;
};

// Replays follow once every star is won.
class UINoticeEndless : public UIPopWindows {
    COMPONENT(UINoticeEndless, UIPopWindows);

    void InitBtnEvents() override;
    void ClickBtnOk();

    Ref<Button> btnOk;
};

// The levels before this one come first.
class UILevelLock : public UIPopWindows {
    COMPONENT(UILevelLock, UIPopWindows);
};
