#pragma once

#include "ui/popups/ui_pop_windows.h"

// Announces a daily quest that is complete, for a moment, and leads to the quests' window when tapped.
class DailyQuestAlert : public UIPopWindows {
    COMPONENT(DailyQuestAlert, UIPopWindows);

    static constexpr float kShowSeconds = 3.5f;

    void Init(const std::string& title, int questId);
    using Base::Init;
    void OnShow() override;
    void OnClickBtnOutSide() override;
    void OnClickBtnDailyQuest();

    Ref<Button> btnDailyQuest;
    Ref<Text> txtTitle;
    int taskId = 1;

protected:
    void Awake() override;

private:
    // The next alert, if another quest is done, comes from the map's chain.
    void ResumeMapChain();

    RoutineHandle autoClose;
};
