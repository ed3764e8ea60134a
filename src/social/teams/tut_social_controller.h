#pragma once

#include "engine/engine.h"
#include "foundation/singletons/singleton.h"

// The one-time tips of the team window. Each shows once per save, and never over a guided lesson of the map.
class TutSocialController : public Singleton<TutSocialController> {
    COMPONENT(TutSocialController, Singleton<TutSocialController>);

    void ShowTutJoinTeam();
    void ShowTutCreatTeam();
    void ShowTutTopTeam();
    void ShowTutFB();
    void ShowTutFBConnect();
    void ShowTutChat();
    void ShowTutMyTeam();
    void HideAllTut();

    Ref<Node> tutJoinTeam;
    Ref<Node> tutCreatTeam;
    Ref<Node> tutTopTeam;
    Ref<Node> tutFB;
    Ref<Node> tutFBConnect;
    Ref<Node> tutChat;
    Ref<Node> tutMyTeam;
    Ref<Button> btnFinish;

protected:
    void OnEnable() override;

private:
    void ShowTip(const Ref<Node>& tip, const char* key, const char* event);
};
