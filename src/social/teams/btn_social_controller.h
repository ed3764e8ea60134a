#pragma once

#include "engine/engine.h"

// The team button on the map, with its dot for unread team chat.
class BtnSocialController : public Component {
    COMPONENT(BtnSocialController, Component);

    // `isShowPopupList` runs the map's queue of popups again when the team window closes.
    void OnClickBtnSocial(bool isShowPopupList = false, bool openFromDailyQuest = false);
    void UpdateRedDot();
    void SetActiveBtn(bool active);

    Ref<Button> btnSocial;
    Ref<Node> redDot;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
};
