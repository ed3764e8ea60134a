#pragma once

#include "engine/engine.h"

class KRButton;

// The races' buttons on the map, one for each kind; rebuilt whenever a race is registered.
class KRButtonController : public Component {
    COMPONENT(KRButtonController, Component);

    void UpdateButton();
    void HideAllButtons();

    std::vector<Ref<KRButton>> buttons;

protected:
    void Start() override;
};
