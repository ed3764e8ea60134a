/*
 * Init stores the action, and the OK handler takes it out before closing, so a second tap finds
 * nothing to run.
 */
#include "upgrades/decorations/decorate_convert_controller.h"

COMPONENT_FIELDS(DecorateConvertController, btnOk);

void DecorateConvertController::Init(const DecorateData& /*row*/, Action action) {
    storedAction = std::move(action);
}

void DecorateConvertController::InitBtnEvents() {
    btnOk->onClick.RemoveAll(this);
    btnOk->onClick.Add(this, [this] {
        const Action action = std::exchange(storedAction, {});
        OnClickBtnClose();
        if (action) action();
    });
}
