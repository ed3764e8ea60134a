#pragma once

#include "engine/engine.h"

// The flavor pack's button on the map, with the time the pack has left.
class UIFlavorButton : public Component {
    COMPONENT(UIFlavorButton, Component);

    void UpdateUi();
    void UpdateTime();
    void OnClickButton();

    Ref<Text> txtTime;

protected:
    void Awake() override;

private:
    void Tick();

    Ref<Button> button_;
    RoutineHandle timer_;
};
