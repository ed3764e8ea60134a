#pragma once

#include "engine/engine.h"

namespace Gameplay {

// Keeps the mascot and its speech bubble off the holes of the focus overlay: a bubble that its step put over what the
// step points at moves above, below or beside it, whichever is nearest and stays on the screen, at any screen shape.
class TutorialBubblePlacer : public Component {
    COMPONENT(TutorialBubblePlacer, Component);

    // The place that the step gives the bubble, from which any move is measured.
    void SetWanted(Vec2 localPosition);

    Ref<Node> bubble;
    // What is drawn of it: the bubble's background, the two mascots and the buttons, of which the shown ones count.
    std::vector<Ref<Node>> parts;

protected:
    void LateUpdate() override;

private:
    Vec2 wanted;
};

}  // namespace Gameplay
