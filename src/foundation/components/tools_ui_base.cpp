#include "foundation/components/tools_ui_base.h"

// Templates name it in full, because the short name is the window base's.
COMPONENT_FIELDS(Qavi::Tools::UIBase);
