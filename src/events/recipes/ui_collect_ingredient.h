#pragma once

#include "engine/engine.h"

namespace EventCL {
struct IngredientData;
}  // namespace EventCL

// Announces an ingredient that is complete.
class UICollectIngredient : public Component {
    COMPONENT(UICollectIngredient, Component);

    void InitData(const EventCL::IngredientData& ingredient);
};
