/*
 * Wires the three contact buttons of the list's last cell to static handlers, which open a mail
 * popup or a configured web address.
 */
#include "progression/navigation/comming_soon_navi_item.h"

#include "data/config/game_config_manager.h"
#include "data/config/table_global.h"
#include "platform/device.h"
#include "progression/navigation/ui_navigation.h"
#include "social/mail/email_gift_code_manager.h"
#include "ui/audio/audio_manager.h"
#include "ui/popups/popup_manager.h"

COMPONENT_FIELDS(CommingSoonNaviItem, root, btnEmail, btnFace, btnInstagram);

namespace {

constexpr char kEmailChange[] = "Prefabs/UI/Map/UIEmailChange";
constexpr char kEmailGift[] = "Prefabs/UI/Map/UIEmailGift";

// An empty address in the configuration makes the button do nothing.
void OpenOutside(const std::string& address) {
    if (!address.empty()) platform::Device::Get().OpenUrl(address);
}

}  // namespace

void CommingSoonNaviItem::Start() {
    // Takes over the list's item scale; without a list the cell keeps its own.
    if (const Ref<UINavigation> list = UINavigation::Instance()) root->SetLocalScale(list->itemScale);
    // The click sound is added here and not in the handlers, so code that calls a handler directly
    // gets no sound from it.
    const auto withSound = [](void (*action)()) {
        return [action] {
            AudioManager::Instance()->PlaySoundBtn();
            action();
        };
    };
    btnEmail->onClick.Add(this, withSound(&CommingSoonNaviItem::OnClickBtnEmail));
    btnFace->onClick.Add(this, withSound(&CommingSoonNaviItem::OnClickBtnFace));
    btnInstagram->onClick.Add(this, withSound(&CommingSoonNaviItem::OnClickBtnInstagram));
}

// A player who has already entered an address gets the change popup, others the gift popup.
void CommingSoonNaviItem::OnClickBtnEmail() {
    PopupManager::Open(EmailGiftCodeManager::IsEmailInputed() ? kEmailChange : kEmailGift);
}

void CommingSoonNaviItem::OnClickBtnFace() {
    OpenOutside(GameConfigManager::Instance()->tableGlobal->link_face);
}

void CommingSoonNaviItem::OnClickBtnInstagram() {
    OpenOutside(GameConfigManager::Instance()->tableGlobal->link_instagram);
}
