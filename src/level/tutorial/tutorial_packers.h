#pragma once

#include "level/tutorial/tutorial_data.h"

// These hold tutorial records in a designer's scene. A level never reads them.
namespace Gameplay {

class TutorialStepPacker : public Component {
    COMPONENT(TutorialStepPacker, Component);

    std::vector<TutorialStepsForLevel> levels;
};

class TutorialStepStandalone : public Component {
    COMPONENT(TutorialStepStandalone, Component);

    TutorialStep step;
};

class TutorialBubblePacker : public Component {
    COMPONENT(TutorialBubblePacker, Component);

    std::vector<TutorialBubble> bubbles;
};

}  // namespace Gameplay
