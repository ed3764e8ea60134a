/*
 * Registers the plain message box, which adds no fields to its base.
 */
#include "ui/message_box/msg_box_controller.h"

COMPONENT_FIELDS(MsgBoxController);
