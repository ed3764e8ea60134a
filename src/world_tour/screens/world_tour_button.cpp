/*
 * Shows the map button only while the tour is unlocked, its data is present and no fetch is
 * pending. UpdateButtonUi starts a one-second routine whose CountDown refreshes the label and, at
 * zero, stops the routine and hides the node.
 */
#include "world_tour/screens/world_tour_button.h"

#include "data/rules/game_utils.h"
#include "foundation/routines/mono_extensions.h"
#include "ui/facade/ui_utils.h"
#include "ui/i18n/i18n_extension.h"
#include "ui/popups/popup_manager.h"
#include "world_tour/tour/world_tour_manager.h"
#include "world_tour/tour/world_tour_user_data_manager.h"

COMPONENT_FIELDS(WorldTourButton, btnWorldTour, txtTimer);

namespace {

// In seconds, compared with a strict less-than: 3600 left still prints the time, 3599 switches to
// the fixed closing text.
constexpr int64_t kClosingSoon = 3600;

}  // namespace

void WorldTourButton::Start() {
    btnWorldTour->onClick.Add(this, &WorldTourButton::OnClick);
}

void WorldTourButton::UpdateButtonUi() {
    const bool shown = WorldTourManager::IsUnLock() && WorldTourManager::HasAllData() &&
                       !WorldTourUserDataManager::IsWaitingFetchingData();
    node().SetActive(shown);
    // Stopped on each update, so repeated calls never leave two routines ticking.
    countdown.Stop();
    if (!shown) return;
    countdown =
        MonoExtensions::InvokeRepeatingSafe(this, [this] { CountDown(); }, WaitRealSeconds(0), WaitRealSeconds(1));
    // Runs after the handle is stored, so a tour already at zero can stop its own routine here.
    CountDown();
}

void WorldTourButton::CountDown() {
    const int64_t seconds = WorldTourManager::GetTimeRemain();
    if (seconds > 0) {
        if (seconds < kClosingSoon) {
            I18nExtension::SetTextI18n(txtTimer, "GamePlay/level_time_close_text");
        } else {
            txtTimer->SetText(GameUtils::GetTimeStringMapBtn(static_cast<int>(seconds)));
        }
        return;
    }
    I18nExtension::SetTextI18n(txtTimer, "Finished");
    countdown.Stop();
    node().SetActive(false);
}

void WorldTourButton::OnClick() {
    if (!GameUtils::HasInternet()) return UIUtils::NoInternetNotice();
    PopupManager::Open(UIConstants::UIWorldTour);
}
