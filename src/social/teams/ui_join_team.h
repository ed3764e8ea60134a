#pragma once

#include "engine/engine.h"

// The window that suggests joining a team.
class UIJoinTeam : public Component {
    COMPONENT(UIJoinTeam, Component);

    void OnClosed();

    static Ref<UIJoinTeam> Instance();
};
