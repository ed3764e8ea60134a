/*
 * Shows the newest restaurant's name, level and coins with the player's gems, and holds back the
 * confirm button for about 11 real seconds: a delay of 1, then a countdown of 10. OnShow resets
 * the buttons and starts the delay, whose end starts the countdown. Both tweens call back into
 * this window, so OnDestroy kills them before the base is torn down.
 */
#include "account/ui_delete_progress.h"

#include "content/bundles/resource_manager.h"
#include "data/currency/data_currency.h"
#include "data/save/data_manager.h"
#include "progression/rules/api_item_map_support.h"
#include "ui/i18n/i18n_extension.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/ui_constants.h"
#include "ui/widgets/wire_button.h"

COMPONENT_FIELDS(UIDeleteProgress, txtRestName, txtLevel, txtCoin, txtGem, txtConfirmDis, imgCoin, btnConfirm,
                 btnConfirmDis, btnCancel);

void UIDeleteProgress::Start() {
    Base::Start();
    btnConfirm->onClick.Add(this, [this] {
        PopupManager::Open(UIConstants::UIDeleteConfirm);
        OnHide();
    });
    btnCancel->onClick.Add(this, [this] { OnHide(); });
}

void UIDeleteProgress::OnShow() {
    Base::OnShow();
    const int restaurant = DataManager::GetNewestResId();
    txtRestName->SetText(APIItemMapSupport::GetNameRestI18(restaurant));
    txtGem->SetText(std::to_string(DataManager::GetDataCurrency()->Gems()));
    txtCoin->SetText(std::to_string(DataManager::GetRestaurantCoins(restaurant)));
    I18nExtension::SetTextI18n(txtLevel, "UIPopup/delete_account_progress_level",
                               {{"LEVEL", DataManager::GetRestaurantLevels(restaurant)}});
    btnConfirm->SetActive(false);
    btnConfirmDis->SetActive(true);
    I18nExtension::SetTextI18n(txtConfirmDis, "UIPopup/delete_account_progress_confirm_dis", {{"TIME", kWaitSeconds}});
    // The icon may arrive after the window is gone, so the callback holds its own copy of the
    // image reference instead of `this`, and checks both the image and the icon.
    ResourceManager::LoadIconCoin(restaurant, [image = imgCoin](Sprite icon) {
        if (image && icon) image->sprite = icon;
    });
    // A window shown again waits the whole time again.
    delay_.Kill();
    countdown_.Kill();
    delay_ = Tween::Delay(kDelaySeconds, Bind([this] { StartCountdown(); })).SetRealTime().SetTarget(this);
}

void UIDeleteProgress::StartCountdown() {
    // The value runs evenly from 10 to 0 over 10 seconds and the cast drops the fraction: half a
    // second in, 9.5 is shown as 9, and during the last second the text shows 0.
    countdown_ =
        Tween::Value(kWaitSeconds, 0, kWaitSeconds,
                     [this](float left) {
                         I18nExtension::SetTextI18n(txtConfirmDis, "UIPopup/delete_account_progress_confirm_dis",
                                                    {{"TIME", static_cast<int>(left)}});
                     })
            .SetEase(Ease::Linear)
            .SetRealTime()
            .SetTarget(this)
            .OnComplete([this] {
                btnConfirm->SetActive(true);
                btnConfirmDis->SetActive(false);
            });
}

void UIDeleteProgress::OnDestroy() {
    delay_.Kill();
    countdown_.Kill();
    Log::Trace("UIDeleteProgress");
    Base::OnDestroy();
}
