#pragma once

#include "engine/engine.h"
#include "engine/render/image.h"
#include "engine/render/text.h"

// A label that rises and fades: "x3" over a lollipop.
class FxLollipop : public Component {
    COMPONENT(FxLollipop, Component);

    void StartMove(int number);

    Ref<Text> txtNumber;
    Ref<Image> iconLollipop;
    float timeFly = 1;

protected:
    void OnDestroy() override;

private:
    Tween move, fadeIcon, fadeText;
};
