#pragma once

#include "engine/engine.h"

// Gives a panel a pop each time it is shown.
class DescriptionAnim : public Component {
    COMPONENT(DescriptionAnim, Component);

protected:
    void OnEnable() override;
};
