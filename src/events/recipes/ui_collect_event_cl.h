#pragma once

#include "engine/engine.h"

namespace EventCL {
struct EventData;
struct IngredientData;
}  // namespace EventCL

// Flies a won ingredient into the recipe book.
class UICollectEventCL : public Component {
    COMPONENT(UICollectEventCL, Component);

    void InitData(const EventCL::IngredientData& ingredient, const EventCL::EventData& event);
};
