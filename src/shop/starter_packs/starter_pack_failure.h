#pragma once

#include "engine/engine.h"

// The pack that is offered after lost levels.
class StarterPackFailure {
public:
    static inline bool closeNotBuy = false;
};
