#pragma once

#include "engine/engine.h"

// The balloon mini game on the map.
class MiniGameController : public Component {
    COMPONENT(MiniGameController, Component);

    // Empty while the game is not shown.
    static Ref<MiniGameController> Instance();

    // Taps the centre balloon for the guided tutorial, which ends the game's own tutorial.
    void FinishTutorialMini();
};
