/*
 * Shows a badge on the map for five seconds while the restaurant before the current one still has
 * wheel spins, and passes a tap on it to the map HUD's handler for the previous button.
 */
#include "events/spin_wheel/spin_button_controller.h"

#include "events/spin_wheel/spining_manager.h"
#include "progression/rules/api_item_map_support.h"
#include "ui/map_view/map_hud_view.h"
#include "ui/map_view/map_view.h"

namespace {

constexpr float kBadgeSeconds = 5;

}  // namespace

COMPONENT_FIELDS(SpinButtonController, btnNotiSpin, objSpinNoti);

void SpinButtonController::Start() {
    Base::Start();
    btnNotiSpin->onClick.Add(this, [] {
        if (const Ref<MapHudView> hud = MapHudView::Instance()) hud->OnClickBtnPrevious();
    });
}

void SpinButtonController::OnDestroy() {
    tweenHide.Kill();
    Base::OnDestroy();
}

void SpinButtonController::CheckShowSpinNoti() {
    // A timer left from an earlier check would hide the new badge too soon, so it is stopped
    // first.
    if (tweenHide.IsActive()) {
        HideIconNoti();
        tweenHide.Kill();
    }
    const int previous = APIItemMapSupport::GetIdPreviousRest(MapView::Restaurant());
    // An id of -1 means there is no previous restaurant.
    if (previous == -1 || SpiningManager::IsMaxTimeSpin(previous)) {
        return HideIconNoti();
    }
    ShowIconNoti();
    tweenHide = Tween::Delay(kBadgeSeconds, Bind([this] { HideIconNoti(); })).SetRealTime().SetTarget(this);
}

void SpinButtonController::ShowIconNoti() {
    objSpinNoti->SetActive(true);
}

void SpinButtonController::HideIconNoti() {
    objSpinNoti->SetActive(false);
}
