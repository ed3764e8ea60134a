#pragma once

#include "engine/engine.h"

// Changes the edge colour of the label on its node while a bar is filled beyond `processValue`.
class ChangeColorTextByProgressBar : public Component {
    COMPONENT(ChangeColorTextByProgressBar, Component);

    Color colorDefault;
    Color colorAfter;
    // Whether the bar is beyond the threshold.
    bool flag = false;
    float processValue = 0;
    Ref<Image> fillImage;

protected:
    void OnEnable() override;
    void Update() override;
    virtual void Paint(Color color);
};
