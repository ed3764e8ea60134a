#pragma once

#include "engine/engine.h"

// Takes the developer's statistics off the screen of a development build that runs on a device of the developer list,
// whose own overlay shows them already. A shipped build leaves them.
class RemoveStats : public Component {
    COMPONENT(RemoveStats, Component);

    static bool IsDevelopmentBuild();

protected:
    void Start() override;
};

namespace MapSupporter {

// Marks where the map once switched its frame counter off. The counter is off unless a developer turns it on, so its
// start has nothing to do.
class FPSTurnOff : public Component {
    COMPONENT(FPSTurnOff, Component);
};

}  // namespace MapSupporter
