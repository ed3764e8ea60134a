/*
 * Looks onClick up at each tap, so it can be assigned after Awake.
 */
#include "app/map_widgets/map_button.h"

COMPONENT_FIELDS(MapButton, button, txtTime, txtSale);

void MapButton::Awake() {
    button->onClick.Add(this, Action([this] { onClick(); }));
}
