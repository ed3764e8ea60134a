#pragma once

#include "ui/popups/ui_pop_windows.h"

class LanguageItemController;
struct LanguageData;

// The window in which the player picks a language.
class LanguageController : public UIPopWindows {
    COMPONENT(LanguageController, UIPopWindows);

    void OnShow() override;
    void CreateItem();
    void Select(const LanguageItemController& chosen);
    Sprite GetCountrySprite(const LanguageData& data) const;
    // The flag of a row that names none; empty for an unknown language.
    static std::string GetSpriteName(const std::string& display);

    Ref<LanguageItemController> languageItem;
    Ref<Node> languageParent;
    std::string countryAtlas;
    std::vector<Ref<LanguageItemController>> languageItemControllers;
};
