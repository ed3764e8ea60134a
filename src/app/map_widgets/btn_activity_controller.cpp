/*
 * Clears a button's listeners before adding one, so repeated calls never stack actions.
 */
#include "app/map_widgets/btn_activity_controller.h"

COMPONENT_FIELDS(BtnActivityController, btnClick, txtTimer);

void BtnActivityController::OnClickEvent(const Action& onClick) {
    btnClick->onClick.Clear();
    btnClick->onClick.Add(this, onClick);
}
