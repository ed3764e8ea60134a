#pragma once

#include "engine/engine.h"

// A banner that drops in from above, a second after it is switched on.
class DropDownController : public Component {
    COMPONENT(DropDownController, Component);

    void ShowAnim();
    void HideAnim();

    float dropDownPosY = -5;

protected:
    void OnEnable() override;
};
