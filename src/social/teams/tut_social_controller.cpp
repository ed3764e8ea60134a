/*
 * Keeps the tips hidden until one of the Show methods hands its node, save key and event name to
 * ShowTip. ShowTip tests, shows, records and reports; btnFinish appears with the tip and hides
 * everything again.
 */
#include "social/teams/tut_social_controller.h"

#include "data/save/data_manager.h"
#include "data/save/data_manager_base.h"
#include "data/save/data_model.h"
#include "ui/analytics/game_analytic_manager.h"
#include "ui/guide/tutorial_map_view.h"
#include "ui/guide/tutorial_model.h"

COMPONENT_FIELDS(TutSocialController, tutJoinTeam, tutCreatTeam, tutTopTeam, tutFB, tutFBConnect, tutChat, tutMyTeam,
                 btnFinish);

void TutSocialController::OnEnable() {
    if (btnFinish) {
        // OnEnable can run many times; without the removal each run would add another HideAllTut
        // to the button.
        btnFinish->onClick.RemoveAll(this);
        btnFinish->onClick.Add(this, &TutSocialController::HideAllTut);
    }
    HideAllTut();
}

void TutSocialController::HideAllTut() {
    for (const Ref<Node>& tip : {tutJoinTeam, tutCreatTeam, tutTopTeam, tutFB, tutFBConnect, tutChat, tutMyTeam}) {
        tip->SetActive(false);
    }
    btnFinish->SetActive(false);
}

// The flags live in the save's lesson store, so that a tip seen on one device is not shown again on another.
void TutSocialController::ShowTip(const Ref<Node>& tip, const char* key, const char* event) {
    TutorialMapView* const guide = TutorialMapView::Find();
    // Leaving before the flag is written keeps the tip for a later call, when no lesson is
    // running.
    if (guide && guide->CurrentTutorial() && guide->CurrentTutorial()->location != LocationTutorial::None) return;
    DataManagerBase& done = *DataManager::GetDataModel().tutorial;
    // Any value but 0 counts as seen.
    if (done.GetInt(key) != 0) return;
    tip->SetActive(true);
    btnFinish->SetActive(true);
    // Recorded when shown, not when dismissed: a tip cut short by closing the window does not come
    // back.
    done.SetInt(key, 1);
    GameAnalyticManager::TrackEvent(event);
}

void TutSocialController::ShowTutJoinTeam() {
    ShowTip(tutJoinTeam, "join_team", "TeamTutJoinTeam");
}

void TutSocialController::ShowTutCreatTeam() {
    ShowTip(tutCreatTeam, "creat_team", "TeamTutCreateTeam");
}

void TutSocialController::ShowTutTopTeam() {
    ShowTip(tutTopTeam, "top_team", "TeamTutTopTeam");
}

void TutSocialController::ShowTutFB() {
    ShowTip(tutFB, "fb", "TeamTutFB");
}

void TutSocialController::ShowTutFBConnect() {
    ShowTip(tutFBConnect, "fb_connect", "TeamTutConnectFB");
}

void TutSocialController::ShowTutChat() {
    ShowTip(tutChat, "chat", "TeamTutChat");
}

void TutSocialController::ShowTutMyTeam() {
    ShowTip(tutMyTeam, "my_team", "TeamTutMyTeam");
}
