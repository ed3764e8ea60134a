#pragma once

#include "ui/popups/ui_pop_windows.h"
#include "upgrades/decorations/table_decorate.h"

class DecorateDetailController;
class DecorateItemController;
class DecorateRowController;

// The decoration shop: the restaurant's decorations in rows, and the chosen one beside them. It always shows the
// first restaurant.
class DecorateController : public UIPopWindows {
    COMPONENT(DecorateController, UIPopWindows);

    void OnShow() override;
    void Init(int resId);
    using Base::Init;
    void OnSelect(Ref<DecorateItemController> item);
    Sprite GetSprite(const std::string& name) const;
    // For the designers: writes the rows with their pictures' sizes and places as laid out.
    void ExportJson();

    std::string atlasName = "decorate";
    std::string itemTemplate = "Prefabs/UI/Map/decorate/Parts/DecorateItem";
    std::string rowTemplate = "Prefabs/UI/Map/decorate/Parts/DecorateRow";
    Ref<ScrollView> scrollView;
    int currentResId = 1;
    Ref<DecorateDetailController> detail;
    std::vector<Ref<DecorateItemController>> listItems;
    std::map<int, Ref<DecorateRowController>> rowsById;
    std::vector<DecorateData> configRows;

private:
    void Clear();
};
