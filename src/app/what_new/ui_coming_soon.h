#pragma once

#include "app/what_new/table_what_new.h"
#include "engine/engine.h"
#include "ui/popups/ui_pop_windows.h"

// The announcement of what is coming, from the what's-new table; its button may open a link.
class UIComingSoon : public UIPopWindows {
    COMPONENT(UIComingSoon, UIPopWindows);

    void OnShow() override;
    void OnClickBtnClose() override;
    void OnClickBtnOutSide() override;
    void OnClickBtnOK();
    void OpenLink();

    Ref<Button> btnOK;
    Ref<Text> txtTitle, txtButton, txtContent;
    Ref<Image> imgBg;
    std::optional<ModelWhatNew> modelData;

protected:
    void Start() override;
};
