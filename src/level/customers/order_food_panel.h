#pragma once

#include "engine/engine.h"

namespace Gameplay {

// One customer's order bubble and patience.
class OrderFoodPanel : public Object {
public:
    Ref<Node> GetTransformItem(int index) const;
    void SetCompleteItem(int index, const std::string& name, bool handleCombo, bool useByTutorial,
                         bool delayEffectCheckDone);
};

}  // namespace Gameplay
