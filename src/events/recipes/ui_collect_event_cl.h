#pragma once

#include "engine/engine.h"
#include "ui/popups/ui_pop_windows.h"

class IngredientFlyItem;
namespace EventCL {
struct EventData;
struct IngredientData;
}  // namespace EventCL

// Flies a won ingredient into the map's book button, and closes itself after four seconds. It shows at once and
// leaves the map's buttons in place, so that the book button is there to fly to.
class UICollectEventCL : public UIPopWindows {
    COMPONENT(UICollectEventCL, UIPopWindows);

    void InitData(const EventCL::IngredientData& ingredient, const EventCL::EventData& event);
    // Stands the words and the cards in the free band between two world x positions (the map's button columns),
    // smaller where the band is narrower than they are. Called before `InitData`, whose cards fly from there.
    void StandBetween(float left, float right);
    void OnShowAnimation() override;
    void OnFadeBlurShow() override {}
    void HideAnimationSound() override {}

    std::vector<Ref<IngredientFlyItem>> listCard;
    // The words and the cards.
    Ref<Node> content;
    float timeDelayShow = 0.1f;
    float timeDelayFly = 0.5f;
};
