#pragma once

#include "engine/engine.h"

namespace Gameplay {

// Keeps the mascot and its speech bubble off the holes of the focus overlay, and as far as the screen allows off what
// the player must still read or tap: the title, buttons and words of the window on top, the top bar's strips, and the
// customers' orders. A bubble that its step put over any of them moves above, below or beside them, to the nearest
// place that hides nothing, or else the least, and stays on the screen at any shape. Where no such place hides nothing,
// it tries a smaller bubble, as long as its words stay readable, and last a mascot smaller than the bubble, which has
// no words to keep readable.
class TutorialBubblePlacer : public Component {
    COMPONENT(TutorialBubblePlacer, Component);

    // The place that the step gives the bubble, from which any move is measured.
    void SetWanted(Vec2 localPosition);

    // Something to leave in sight, in the world, and how much worse hiding it is than hiding words or a picture.
    struct Sight {
        Rect rect;
        float weight = 1;
        bool operator==(const Sight&) const = default;
    };
    // The top window's title, shown buttons, words and pictures, the open orders, and the top bar's strips.
    static std::vector<Sight> KeptInSight();

    Ref<Node> bubble;
    // What is drawn of it: the bubble's background, the two mascots and the buttons, of which the shown ones count.
    std::vector<Ref<Node>> parts;
    // The mascot on either side of the bubble: where set, drawn smaller than the bubble when only then nothing is
    // hidden.
    Ref<Node> leftMascot, rightMascot;

protected:
    void LateUpdate() override;

private:
    // The least the bubble may shrink to and keep its words readable.
    float LeastShrink() const;

    Vec2 wanted;
    // What the last move was worked out from, so that it is worked out again only when something moved.
    std::vector<Rect> lastInputs;
    std::vector<Sight> lastSights;
    Vec2 lastMove;
    float lastShrink = 1;
    float lastMascot = 1;
    // How much smaller than the bubble the mascots are drawn, against their own scales and places.
    void ShrinkMascots(float by);
    float mascotShrunk = 1;
    bool mascotsKept = false;
    Vec2 mascotScales[2];
    Vec2 mascotPlaces[2];
    // How much smaller than the step made it the bubble is drawn, and the scale that was set for that.
    float shrunk = 1;
    Vec2 lastScale;
};

}  // namespace Gameplay
