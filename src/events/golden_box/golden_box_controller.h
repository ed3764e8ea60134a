#pragma once

#include "engine/engine.h"
#include "foundation/singletons/singleton.h"

// Warns of what giving up a level would lose.
class GoldenBoxController : public Singleton<GoldenBoxController> {
    COMPONENT(GoldenBoxController, Singleton<GoldenBoxController>);

    bool CheckShowWarning();
    void CheckShowWinStreak();
};
