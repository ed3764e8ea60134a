#pragma once

#include "engine/engine.h"

// The window in which the player picks a name and an avatar.
class ProfileController : public Component {
    COMPONENT(ProfileController, Component);

    // Leaves confirming as the only way out.
    void LockUi();
    void SetAutoPopup();

    static int ChangedNameCount();
};
