#pragma once

#include "ui/message_box/msg_box_base.h"

// The plain message box.
class MsgBoxController : public MsgBoxBase {
    COMPONENT(MsgBoxController, MsgBoxBase);
};
