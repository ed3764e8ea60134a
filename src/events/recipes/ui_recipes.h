#pragma once

#include "engine/engine.h"

// The recipe book.
class UIRecipes : public Component {
    COMPONENT(UIRecipes, Component);

    void OnClickBtnStart();

    bool forceShow = false;
};
