#include "app/map_widgets/btn_activity_controller.h"

#include "ui/widgets/wire_button.h"

COMPONENT_FIELDS(BtnActivityController, btnClick, txtTimer);

void BtnActivityController::OnClickEvent(const Action& onClick) {
    btnClick->onClick.Clear();
    WireButton(btnClick, this, onClick);
}
