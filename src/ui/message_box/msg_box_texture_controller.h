#pragma once

#include "ui/message_box/msg_box_base.h"

// The message box with a picture.
class MsgBoxTextureController : public MsgBoxBase {
    COMPONENT(MsgBoxTextureController, MsgBoxBase);

    void SetData(const MessageBoxData& data) override;

    Ref<Image> imgIcon;
};
