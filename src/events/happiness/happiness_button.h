#pragma once

#include "engine/engine.h"
#include "engine/render/image.h"
#include "engine/render/text.h"

// The happiness tasks' badge on the map.
class HappinessButton : public Component {
    COMPONENT(HappinessButton, Component);

    Ref<Node> timerRoot;
    Ref<Text> txtTimer;
    Ref<Node> iconNote;
    Ref<Image> imgIconNote;
};
