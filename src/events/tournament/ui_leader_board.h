#pragma once

#include "engine/engine.h"

// A tournament's boards. The event id is -1 for one that still runs.
class UILeaderBoard : public Component {
    COMPONENT(UILeaderBoard, Component);

    void OnClickBtnLeader(int eventId = -1, bool forceClick = false);
    void OnClickBtnChampion(int eventId = -1, bool forceClick = false);

    bool isShowAnim = false;
};
