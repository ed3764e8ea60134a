/*
 * Lists the languages of the config table and switches to the chosen one. OnShow rebuilds the rows
 * and then selects the one whose name is the current language; Select clears the other rows and
 * changes the language.
 */
#include "ui/language/language_controller.h"

#include "data/config/game_config_manager.h"
#include "ui/i18n/i18n_manager.h"
#include "ui/language/language_item_controller.h"

COMPONENT_FIELDS(LanguageController, languageItem, languageParent, countryAtlas);

void LanguageController::OnShow() {
    Base::OnShow();
    CreateItem();
    const auto isCurrent = [](const auto& item) { return item->data.name == I18nManager::GetCurrentLanguage(); };
    // If no row carries the current language's name, nothing is selected.
    if (const auto* current = FindIf(languageItemControllers, isCurrent)) (*current)->Select();
}

void LanguageController::CreateItem() {
    DestroyChildren(languageParent);
    // Drops the references to the rows just destroyed, which Select would otherwise still visit.
    languageItemControllers.clear();
    for (const LanguageData& row : GameConfigManager::Instance()->tableLanguage->datas) {
        languageItemControllers.push_back(Instantiate(languageItem, languageParent));
        languageItemControllers.back()->Init(row, this);
    }
}

void LanguageController::Select(const LanguageItemController& chosen) {
    for (const Ref<LanguageItemController>& item : languageItemControllers) {
        // Rows are told apart by id, whereas the language is matched and changed by name, so both
        // should be unique in the table.
        if (item->data.id != chosen.data.id) item->UnSelect();
    }
    I18nManager::ChangeLanguage(chosen.data.name);
}

Sprite LanguageController::GetCountrySprite(const LanguageData& data) const {
    // The row's own icon wins; without one, the display key is translated, so "german_lang" finds
    // the sprite "germany".
    return Atlas::Find(countryAtlas).GetSprite(data.icon.empty() ? GetSpriteName(data.display) : data.icon);
}

std::string LanguageController::GetSpriteName(const std::string& display) {
    // The values are looked up in the atlas exactly as spelled here, so an entry and its sprite
    // must change together.
    static const OrderedMap<std::string, std::string> kFlags = {
        {"en_lang", "united_kingdom"},   {"french_lang", "franch"},     {"german_lang", "germany"},
        {"italian_lang", "italia"},      {"japanese_lang", "japanese"}, {"korean_lang", "korea"},
        {"portuguese_lang", "portugal"}, {"russian_lang", "russia"},    {"spanish_lang", "spain"},
        {"chinese_lang", "china"},
    };
    return kFlags.GetOr(display);
}
