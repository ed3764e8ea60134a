/*
 * Fills one row of the language window from its data and, on a tap, lights the row's own mark
 * before handing the row to the window, which takes the choice from there.
 */
#include "ui/language/language_item_controller.h"

#include "ui/i18n/i18n_extension.h"
#include "ui/language/language_controller.h"
#include "ui/widgets/wire_button.h"

COMPONENT_FIELDS(LanguageItemController, txtLanguage, imgCountry, btnChoose, imgMark);

void LanguageItemController::Init(const LanguageData& row, Ref<LanguageController> window) {
    data = row;
    controller = window;
    I18nExtension::SetTextI18n(txtLanguage, data.display);
    imgCountry->sprite = controller->GetCountrySprite(data);
    WireButton(btnChoose, this, &LanguageItemController::Select);
}

void LanguageItemController::Select() {
    imgMark->SetActive(true);
    controller->Select(*this);
}
