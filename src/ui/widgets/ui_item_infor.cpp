/*
 * Registers the component, which has no fields or behaviour of its own.
 */
#include "ui/widgets/ui_item_infor.h"

COMPONENT_FIELDS(UIItemInfor);
