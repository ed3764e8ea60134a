#pragma once

#include "engine/engine.h"

// The team button on the map.
class BtnSocialController : public Component {
    COMPONENT(BtnSocialController, Component);

    void OnClickBtnSocial(bool isShowPopupList = false, bool openFromDailyQuest = false);
};
