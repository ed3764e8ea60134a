#include "ui/widgets/canvas_utils.h"

COMPONENT_FIELDS(CanvasUtils);

void CanvasUtils::Awake() {
    GetComponent<Canvas>()->FitToScreen();
    Layout::Rebuild(node());
}
