#pragma once

#include "engine/engine.h"

// The list of achievements in their window.
class ScrollAchievement : public Component {
    COMPONENT(ScrollAchievement, Component);

    // Empty while the list is not shown.
    static Ref<ScrollAchievement> Instance();

    // Presses the claim button of the row that the guided tutorial points at.
    void ClickClaimItemTut();
};
