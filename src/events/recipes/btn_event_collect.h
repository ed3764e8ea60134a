#pragma once

#include "engine/engine.h"

// The recipe book's button on the map, with the event's time left.
class BtnEventCollect : public Component {
    COMPONENT(BtnEventCollect, Component);

    void CheckShowBtn();

    Ref<Text> txtTimeRemain;

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    void Tick();

    RoutineHandle countdown_;
};
