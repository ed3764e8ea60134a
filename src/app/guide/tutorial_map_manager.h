#pragma once

#include "engine/engine.h"
#include "foundation/singletons/singleton_persistent.h"

struct TutorialModel;

// Runs the guided tutorials outside the levels.
class TutorialMapManager : public SingletonPersistent<TutorialMapManager> {
    COMPONENT(TutorialMapManager, SingletonPersistent<TutorialMapManager>);

    static void CheckInitTutorialBuyBoost();
    // Marks as finished the restaurant's tutorials that show up to that level.
    void ForceSaveTutorial(int level, int restId);

    // The loaded table.
    static inline std::vector<std::shared_ptr<TutorialModel>> ListTutorial;
};
