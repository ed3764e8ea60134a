#pragma once

#include "engine/engine.h"

// A map button with a countdown.
class BtnActivityController : public Component {
    COMPONENT(BtnActivityController, Component);

    void SetState(bool shown) { SetActive(shown); }
    void SetText(std::string text) { txtTimer->SetText(std::move(text)); }
    // Takes the place of whatever a tap did before.
    void OnClickEvent(const Action& onClick);

    Ref<Button> btnClick;
    Ref<Text> txtTimer;
};
