#pragma once

#include "engine/engine.h"
#include "ui/popups/ui_pop_windows.h"

// Ends a run of the weekly event: hands in its score, says what broke it, and shows the score beside the best.
class UIGameLoseEndless : public UIPopWindows {
    COMPONENT(UIGameLoseEndless, UIPopWindows);

    // Hands in the run's score and counts it for the daily quests.
    void OnSubmitScoreEvent();

    Ref<Node> panelFail, panelWin;
    Ref<Image> iconFail;
    Ref<Text> txtFail, txtCurrentScore, txtBestScore;
    Ref<Button> btnNextFail, btnGreat, btnRetry;

protected:
    void OnEnable() override;

private:
    void WireButtons();
    void ShowScores();
    void ShowFailPanel();
    void ShowScorePanel();
};
