#pragma once

#include "engine/engine.h"
#include "engine/render/text.h"
#include "ui/popups/ui_pop_windows.h"

class HappinessItem;

// A task in progress: its countdown, or its story typed out; at the end the task is collected.
class HappinessTimerController : public UIPopWindows {
    COMPONENT(HappinessTimerController, UIPopWindows);

    using UIPopWindows::Init;
    void Init(Ref<HappinessItem> row);
    void OnClickBtnDone();
    void OnClickBtnClose() override;
    void OnClickBtnOutSide() override;

    Ref<HappinessItem> happinessItem;
    DateTime countDown;
    std::string story;
    Ref<Node> timerRoot;
    Ref<Text> txtTimer, txtContent, txtStory;
    Ref<Button> btnDone;

private:
    void Stop();
    Routine TypeStory();

    RoutineHandle refresh;
    Tween tween;
};
