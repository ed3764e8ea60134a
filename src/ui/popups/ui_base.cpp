/*
 * Lists the fields of `UIBase`; only `root` is not marked Optional.
 */
#include "ui/popups/ui_base.h"

COMPONENT_FIELDS(UIBase, Optional(btnClose), Optional(btnOutSide), root, Optional(anim), Optional(animatorPopup));
