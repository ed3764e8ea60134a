#pragma once

#include "engine/engine.h"

namespace Gameplay {

// Runs the scripted tutorial inside a level.
class TutorialManager {
public:
    static bool HasTutorial();
    static bool CurrentStepHasAlreadyItem(const std::string& itemName, int partIdx);
    static void OnAfterServe(const std::string& serveName);
    static void OnChangedStateCooked();
    static void OnCloseMenu();
    static void Hide(Action onComplete = {}, bool hideEffect = false);

    static inline bool FoodNotBurnt = false;
};

}  // namespace Gameplay
