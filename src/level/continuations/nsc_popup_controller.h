#pragma once

#include "engine/engine.h"
#include "level/continuations/warning_popup_base_controller.h"

// Sells a second chance when a customer left, or a dish was burnt or thrown away, in a level that forbids it.
class NSCPopupController : public WarningPopupBaseController {
    COMPONENT(NSCPopupController, WarningPopupBaseController);

    void UpdateUI() override;
    bool CheckShowTutorialEndOfBooter() override;
    void TrackBuyBoostEvent() override;

    // One of these follows the opening: the first tells what went wrong, the second goes straight to the offer.
    void Setups();
    void SetupWithoutFocus();
    void UpdateUiTextButton();
    void UpdateUIByChangeGem(DATA_CURRENCY, int) { UpdateUiTextButton(); }

    Ref<Image> imgIcon2;
    Ref<Node> imagesOfTextFatherGo_Burnt;
    Ref<Node> imagesOfTextFatherGo_Trashed;
    Ref<Node> imagesOfTextFatherGo_CusLeaved;

protected:
    void Start() override;

private:
    void ShowReasonText();
    void ShowCustomerLeft();
    void ShowBurnt();
    void ShowTrashed();
    void ShowBanner(Ref<Node> texts, const std::string& iconName);
};
