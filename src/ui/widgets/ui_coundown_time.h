#pragma once

#include "ui/popups/ui_pop_windows.h"

// A window that counts down to a moment of local time, and then closes.
class UICoundownTime : public UIPopWindows {
    COMPONENT(UICoundownTime, UIPopWindows);

    using UIPopWindows::Init;
    void Init(const std::string& titleTerm, const std::string& contentTerm, DateTime target, Action onFinished = {});

    Ref<Text> titleText;
    Ref<Text> contentText;
    Ref<Text> timeText;
    DateTime targetTime;
    Action onFinish;
    bool calledOnFinish = false;

protected:
    void Update() override;
};
