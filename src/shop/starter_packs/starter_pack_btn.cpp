/*
 * Drives the map button of the current starter pack. IsAvailable looks up the pack for a
 * restaurant and remembers it in currentPack, which CountDown and the tap then use, so it has to
 * run before them. The button does not tick by itself: its owner calls Show, Hide and CountDown.
 */
#include "shop/starter_packs/starter_pack_btn.h"

#include "data/rules/game_utils.h"
#include "level/play/gameplay_manager.h"
#include "shop/starter_packs/starter_pack_controller.h"
#include "shop/starter_packs/starter_pack_manager.h"
#include "ui/audio/audio_manager.h"
#include "ui/i18n/i18n_extension.h"
#include "ui/popups/popup_manager.h"

namespace {

constexpr int kClosingSoonSeconds = 3600;

}  // namespace

COMPONENT_FIELDS(StarterPackBtn, btnStarterPack, txtCountDown);

void StarterPackBtn::Awake() {
    btnStarterPack->onClick.Add(this, &StarterPackBtn::OnClickBtnStarterPack);
}

bool StarterPackBtn::IsAvailable2(int resId, STARTERPACK_TYPE& type) {
    if (!StarterPackManager::IsAvailable(resId, type)) return false;
    // A kind that has not been shown yet has no time to count down, and one without a row has nothing to sell.
    return !StarterPackManager::GetTimerText(resId, type).empty() &&
           StarterPackManager::Instance()->FindDataForStarterPack(resId, type) != nullptr;
}

bool StarterPackBtn::IsAvailable(int resId) {
    // Passes currentPack as the output, so the remembered pack can change even when the result is
    // false.
    return IsAvailable2(resId, currentPack);
}

void StarterPackBtn::Show() {
    if (!IsActiveSelf()) SetActive(true);
}

void StarterPackBtn::Hide() {
    SetActive(false);
}

void StarterPackBtn::CountDown(int resId) {
    StarterPackManager& packs = *StarterPackManager::Instance();
    // The beginner pack has its own end time; the other packs are looked up by restaurant and
    // type.
    const DateTime end = currentPack == STARTERPACK_TYPE::BEGINNER_PACK ? packs.GetCounDown(resId)
                                                                        : packs.GetCountDownNewPack(resId, currentPack);
    const int left = (end - DateTime::Now()).WholeSeconds();
    // With 3600 seconds left the time is still shown; from 3599 down, and also below zero, the
    // closing text replaces it.
    if (left < kClosingSoonSeconds) {
        I18nExtension::SetTextI18n(txtCountDown, "GamePlay/level_time_close_text");
    } else {
        txtCountDown->SetText(GameUtils::GetTimeStringMapBtn(left));
    }
}

void StarterPackBtn::OnClickBtnStarterPack() {
    AudioManager::Instance()->PlaySoundBtn();
    StarterPackManager& packs = *StarterPackManager::Instance();
    const int resId = Gameplay::GameplayManager::CurrentRestaurant;
    // A kind without a row has nothing to sell.
    const StarterPackItemCfg* row = packs.FindDataForStarterPack(resId, currentPack);
    if (!row) return;
    // Open may give no window, and then the tap has no further effect.
    if (const auto window = PopupManager::Open<StarterPackController>(packs.GetPopupName(currentPack))) {
        window->Init(*row, POPUP_SHOW_TYPE::CLICK_OPEN, currentPack);
    }
}
