#pragma once

#include "engine/engine.h"

// The reward that a sign-in button promises. It shows only to a player on a device login.
class BtnFacebookController : public Component {
    COMPONENT(BtnFacebookController, Component);

    Ref<Text> txtReward;
    Ref<Image> imgIcon;

protected:
    void Start() override;
};
