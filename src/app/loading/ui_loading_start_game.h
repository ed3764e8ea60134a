#pragma once

#include "engine/engine.h"

// The title scene's bar, which fills to `percent` and stops there: the loading scene has its own.
class UILoadingStartGame : public Component {
    COMPONENT(UILoadingStartGame, Component);

    // Starts the bar again from 0.
    void LoadingFake();

    int percent = 40;
    float speedLoad = 2.0f;
    Ref<Text> txtProgress;
    Ref<Image> imgProgress;
    Ref<Node> imgProgressRight;
    float percentCurrent = 0;

protected:
    void OnEnable() override;

private:
    Routine Run();
    void Show(float fill);

    RoutineHandle run;
};
