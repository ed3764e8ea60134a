#include "events/spin_wheel/spin_button_controller.h"

#include "app/map/map_context.h"
#include "app/map/world_map_ui_controller.h"
#include "events/spin_wheel/spining_manager.h"
#include "progression/rules/api_item_map_support.h"
#include "ui/widgets/wire_button.h"

namespace {

constexpr float kBadgeSeconds = 5;

}  // namespace

COMPONENT_FIELDS(SpinButtonController, btnNotiSpin, objSpinNoti);

void SpinButtonController::Start() {
    Base::Start();
    WireButton(btnNotiSpin, this, [] {
        if (const Ref<WorldMapUIController> hud = WorldMapUIController::Instance()) hud->OnClickBtnPrevious();
    });
}

void SpinButtonController::OnDestroy() {
    tweenHide.Kill();
    Base::OnDestroy();
}

void SpinButtonController::CheckShowSpinNoti() {
    if (tweenHide.IsActive()) {
        HideIconNoti();
        tweenHide.Kill();
    }
    const int previous = APIItemMapSupport::GetIdPreviousRest(MapContext::Restaurant());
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
