// Switched-off bodies of the features in this folder that are not built yet.

#include "level/hud/ui_manager.h"


namespace Gameplay {




COMPONENT_FIELDS(UIManager);

}  // namespace Gameplay
