#pragma once

#include "engine/engine.h"
#include "ui/popups/ui_pop_windows.h"

namespace EventCL {
struct IngredientData;
}  // namespace EventCL

// Announces an ingredient that is complete; the map opens the book to claim it once this closes.
class UICollectIngredient : public UIPopWindows {
    COMPONENT(UICollectIngredient, UIPopWindows);

    void InitData(const EventCL::IngredientData& ingredient);

    Ref<Image> iconIngre;
};
