#include "upgrades/decorations/decorate_convert_controller.h"

#include "ui/i18n/i18n_extension.h"

COMPONENT_FIELDS(DecorateConvertController, btnOk, txtMessage, imgItem);

void DecorateConvertController::Init(const DecorateData& row, Action action) {
    storedAction = std::move(action);
    if (const Atlas atlas = Atlas::Find("decorate")) imgItem->sprite = atlas.GetSprite(row.image);
    I18nExtension::SetTextI18n(txtMessage, "Decorate/convert_msg", {{"NAME", I18nExtension::GetTextI18n(row.name)}});
}

void DecorateConvertController::InitBtnEvents() {
    btnOk->onClick.RemoveAll(this);
    btnOk->onClick.Add(this, [this] {
        const Action action = std::exchange(storedAction, {});
        OnClickBtnClose();
        if (action) action();
    });
}
