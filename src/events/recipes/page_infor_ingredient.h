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

    // The nine layout variants of the page and the slots of each, made from `uiTemplates` under `variants` only
    // when the page is filled with a layout's slots: null and empty until then.
    Ref<Node> uiTemplate0, uiTemplate1, uiTemplate2, uiTemplate3, uiTemplate4, uiTemplate5, uiTemplate6, uiTemplate7,
        uiTemplate8;
    std::vector<Ref<IngredientItem>> listIngredient, listIngredient2, listIngredient3, listIngredient4, listIngredient5,
        listIngredient6, listIngredient7, listIngredient8, listIngredient9;
    std::vector<std::string> uiTemplates;
    Ref<Node> variants;
    // Absent in some layouts.
    Ref<UICollectIngredientProgress> progressIngredient;
    Ref<Button> btnFind, btnCook, btnCookDis;

protected:
    void Start() override;

private:
    void FindLevel();
    std::vector<Ref<IngredientItem>>& MakeLayout(int version);

    const EventCL::EventData* eventData = nullptr;
};
