#pragma once

#include "data/config/level_configure.h"
#include "kitchen/level_data/gameplay_file_base.h"
#include "level/tutorial/tutorial_bubble.h"
#include "level/tutorial/tutorial_step.h"

namespace Gameplay {

// One tutorial.
struct TutorialStepsForLevel {
    int level = 0;  // In the general file, the event tutorial's id.
    int stage = 0;
    // It counts as done when the level is left while it runs, or as soon as it is loaded.
    bool breakMakesFinish = false;
    bool setFinishOnShow = false;
    // It is skipped when one of these tutorials is done, and in these levels of any restaurant.
    std::vector<std::string> ignored_keys;
    std::vector<LevelConfigure> ignored_levels;
    std::vector<TutorialStep> steps;
    FIELDS(level, stage, breakMakesFinish, setFinishOnShow, ignored_keys, ignored_levels, steps);
};

// "Tutorials.json": a restaurant's level tutorials or, in the general file, the event tutorials.
struct TutorialData : GameplayFileBase {
    std::vector<TutorialStepsForLevel> steps;
    std::vector<TutorialBubble> bubbles;
    FIELDS_WITH_BASE(GameplayFileBase, steps, bubbles);
};

}  // namespace Gameplay
