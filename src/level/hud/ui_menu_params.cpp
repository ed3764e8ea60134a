#include "level/hud/ui_menu_params.h"

namespace Gameplay {

COMPONENT_FIELDS(MenuItemUnlock, canvasGroup, level, stage);
COMPONENT_FIELDS(UIMenuParams, items);

}  // namespace Gameplay
