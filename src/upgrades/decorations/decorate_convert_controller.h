#pragma once

#include "ui/popups/ui_pop_windows.h"
#include "upgrades/decorations/table_decorate.h"

// Confirms a decoration's purchase; OK closes it and then runs the action.
class DecorateConvertController : public UIPopWindows {
    COMPONENT(DecorateConvertController, UIPopWindows);

    void Init(const DecorateData& row, Action action);
    using Base::Init;
    void InitBtnEvents() override;

    Ref<Button> btnOk;
    Action storedAction;
};
