#include "app/map_widgets/map_button.h"

#include "ui/widgets/wire_button.h"

COMPONENT_FIELDS(MapButton, button, txtTime, txtSale);

void MapButton::Awake() {
    WireButton(button, this, [this] { onClick(); });
}
