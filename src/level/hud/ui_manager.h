#pragma once

#include "engine/engine.h"
#include "foundation/singletons/singleton_persistent.h"

namespace Gameplay {

// The level's heads-up display, built once and kept for every later level.
class UIManager : public SingletonPersistent<UIManager> {
    COMPONENT(UIManager, SingletonPersistent<UIManager>);

    void Init(Ref<Node> hudTemplate);
    void SetAnchorBoost();
    void UpdateBoostCombo(bool active, bool playAnim);
    void ShowFlashFryEffect(Vec3 worldPosition);
    void ShowUnlockEffect(Vec3 worldPosition);
};

}  // namespace Gameplay
