/*
 * Shows the map button while the pack is on sale and refreshes its time once a second. UpdateUi is
 * the entry and either starts the timer or hides the button. Tick stops the timer once the offer
 * is over.
 */
#include "shop/flavor_pack/ui_flavor_button.h"

#include "data/rules/game_utils.h"
#include "foundation/routines/mono_extensions.h"
#include "shop/flavor_pack/flavor_pack_manager.h"
#include "shop/flavor_pack/ui_flavor_pack.h"
#include "ui/i18n/i18n_extension.h"
#include "ui/map_view/map_hud_view.h"
#include "ui/popups/popup_manager.h"

namespace {

constexpr int kHurrySeconds = 3600;

}  // namespace

COMPONENT_FIELDS(UIFlavorButton, txtTime);

void UIFlavorButton::Awake() {
    button_ = GetComponent<Button>();
    if (button_) button_->onClick.Add(this, &UIFlavorButton::OnClickButton);
}

void UIFlavorButton::UpdateUi() {
    int secondsLeft = 0;
    if (FlavorPackManager::CanShowBtn(secondsLeft)) return UpdateTime();
    timer_.Stop();
    SetActive(false);
}

void UIFlavorButton::UpdateTime() {
    timer_.Stop();
    SetActive(true);
    timer_ = MonoExtensions::InvokeRepeatingSafe(this, [this] { Tick(); }, WaitRealSeconds(0), WaitRealSeconds(1));
}

void UIFlavorButton::Tick() {
    int secondsLeft = 0;
    // Asking again at each tick also hides the button within about a second of a purchase.
    if (!FlavorPackManager::CanShowBtn(secondsLeft)) {
        timer_.Stop();
        return SetActive(false);
    }
    // 3600 seconds left still shows the time; 3599 shows the hurry-up text.
    if (secondsLeft < kHurrySeconds) {
        I18nExtension::SetTextI18n(txtTime, MapHudView::KeyMultiHurryUp);
    } else {
        txtTime->SetText(GameUtils::GetTimeStringMapBtn(secondsLeft));
    }
}

void UIFlavorButton::OnClickButton() {
    if (const auto pack = PopupManager::Open<UIFlavorPack>(UIConstants::UIFlavorPack)) {
        pack->SetOpenType(POPUP_SHOW_TYPE::CLICK_OPEN);
    }
}
