#pragma once

#include "engine/engine.h"

class PageInforIngredient;
namespace EventCL {
struct EventData;
struct IngredientData;
}  // namespace EventCL

// One ingredient's slot in the recipe book: its points against its goal, its reward, and its claim once complete.
class IngredientItem : public Component {
    COMPONENT(IngredientItem, Component);

    void InitData(const EventCL::EventData& event, Ref<PageInforIngredient> page);
    // A slot beyond the event's ingredients.
    void DisableStatus();

    int currentIndex = 0;
    Ref<Node> groupProcess;
    Ref<Image> imgProcess, icon, iconChecked, imgCard;
    Sprite sprCard, sprCardDis, sprCardCollected;
    Ref<Text> txtScore, txtFoodName;
    Ref<Button> btnGift, btnFind;

protected:
    void Start() override;

private:
    void RunClaim();
    void Claim();

    const EventCL::EventData* eventData = nullptr;
    const EventCL::IngredientData* ingreData = nullptr;
    Ref<PageInforIngredient> controller;
};
