#pragma once

#include "engine/engine.h"

// The strip of the win screen on which gems drop into the piggy bank.
class PiggyBankDropDown : public Component {
    COMPONENT(PiggyBankDropDown, Component);

    void StopAllEffects();
};
