#pragma once

#include "engine/engine.h"
#include "ui/popups/ui_pop_windows.h"

namespace EventSP {

// The letter that closes a completed event, read to the event restaurant's own tune.
class UILetter : public UIPopWindows {
    COMPONENT(UILetter, UIPopWindows);

    void OnShow() override;
    void OnClickBtnClose() override;
    void OnClickBtnOutSide() override;

private:
    void Close();
};

}  // namespace EventSP
