#pragma once

#include "engine/engine.h"

namespace Vostrel {

// Runs actions when their key is released, while input is on.
class InputController : public Component {
    COMPONENT(InputController, Component);

    // To take an action off, pass a copy of the one that was registered. An empty one throws.
    void RegisterOnKeyUpAction(Key key, const Action& act, bool isRegister);

protected:
    void Update() override;

private:
    std::map<Key, Event<>> onKeyUpActions_;
};

}  // namespace Vostrel
