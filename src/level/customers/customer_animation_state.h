#pragma once

#include "engine/engine.h"

namespace Gameplay {

// The animation names of a customer's skeleton.
struct CustomerAnimationState {
    std::string walk;
    std::string idleSwitching;
    std::string idle;
    std::string sadSwitching;
    std::string sad;
    std::string angrySwitching;
    std::string angry;
    std::string happy;
    std::string walkAngry;
    FIELDS(walk, idleSwitching, idle, sadSwitching, sad, angrySwitching, angry, happy, walkAngry);

    const std::string& GetIdleSwitching() const { return idleSwitching.empty() ? idle : idleSwitching; }
    const std::string& GetSadSwitching() const { return sadSwitching.empty() ? sad : sadSwitching; }
    const std::string& GetAngrySwitching() const { return angrySwitching.empty() ? angry : angrySwitching; }
};

// The names of a customer whose skeleton differs from the default.
struct OverrideCustomerAnimationState {
    std::string cusName;
    // An entry without one leaves the customer the default names.
    std::optional<CustomerAnimationState> state;
    FIELDS(cusName, state);
};

}  // namespace Gameplay
