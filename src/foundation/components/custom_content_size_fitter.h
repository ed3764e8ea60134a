#pragma once

#include "engine/engine.h"

namespace Qavi::Tools {

// A size fitter that keeps a second node, such as a backing, at its own size plus a margin.
class CustomContentSizeFitter : public SizeFitter {
    COMPONENT(CustomContentSizeFitter, SizeFitter);

    void Fit() override;

    Ref<Node> target;
    float expandX = 10;
    float expandY = 10;
};

}  // namespace Qavi::Tools
