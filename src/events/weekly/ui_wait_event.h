#pragma once

#include "engine/core/date_time.h"
#include "engine/engine.h"
#include "ui/popups/ui_pop_windows.h"

// Tells that an event is not running and counts down to its next start: the weekly event, the rival races or the
// team quest.
class UIWaitEvent : public UIPopWindows {
    COMPONENT(UIWaitEvent, UIPopWindows);

    void InitUIWaitEventWQT();
    void InitUIWaitEventCT();
    void InitUIWaitTeamQuest();
    void OnClickBtnOk() { OnClickBtnClose(); }
    // The texts for when no countdown can be shown.
    void ShowTextDefaultWQT();
    void ShowTextDefaultKR();
    void ShowTextDefaultTQ();

    Ref<Text> txtTile, txtContent;
    Ref<Button> btnOk;

    DateTime eventKitchenKitvals;
    DateTime eventWqt;
    DateTime eventTeamQuest;

protected:
    void Start() override;

private:
    enum class Kind { Wqt, KitchenRival, TeamQuest };
    void Ask(Kind kind);
    void Tick(Kind kind);
    DateTime& NextStart(Kind kind);
    void ShowAfterText(Kind kind);

    RoutineHandle countdown_;
};
