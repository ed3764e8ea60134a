#pragma once

#include "engine/engine.h"

class IngredientItem;
class UICollectIngredientProgress;
namespace EventCL {
struct EventData;
}

// The right page of an event in the recipe book: a slot for each ingredient, find and cook, and in some layouts the
// share of ingredients claimed.
class PageInforIngredient : public Component {
    COMPONENT(PageInforIngredient, Component);

    void InitData(int row);
    void CheckShowBtnCook();
    void SetTotalProgressDone();
    void OnClickBtnCook();
    const EventCL::EventData* EventData() const { return eventData; }

    // The templates of the page's layouts, by the version that a recipe names. Only the layout that the page shows
    // is made, under `variants`: each has a slot for each ingredient.
    std::vector<std::string> uiTemplates;
    Ref<Node> variants;
    // Absent in some layouts.
    Ref<UICollectIngredientProgress> progressIngredient;
    Ref<Button> btnFind, btnCook, btnCookDis;

protected:
    void Start() override;

private:
    void FindLevel();
    std::vector<Ref<IngredientItem>> ShowLayout(int version);

    const EventCL::EventData* eventData = nullptr;
    // The layouts made so far, by version.
    std::vector<Ref<Node>> layouts_;
};
