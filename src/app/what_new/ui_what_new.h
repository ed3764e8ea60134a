#pragma once

#include "app/what_new/table_what_new.h"
#include "ui/popups/ui_pop_windows.h"

// What this version of the game brought, from the what's-new table.
class UIWhatNew : public UIPopWindows {
    COMPONENT(UIWhatNew, UIPopWindows);

    void OnShow() override;
    void OnClickBtnClose() override;
    void OnClickBtnOutSide() override { OnClickBtnClose(); }
    // Offline the window stays, with a notice.
    void OpenLink();

    Ref<Button> btnWhatNew;
    Ref<Text> txtTitle, txtButton, txtContent;
    Ref<Image> imgBg;
    std::optional<ModelWhatNew> modelData;

private:
    void ShowTexts(const ModelWhatNew& model);
};
