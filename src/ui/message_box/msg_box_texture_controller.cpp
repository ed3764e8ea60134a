/*
 * Lets the base show the record first, then adds the record's picture, kept in its own
 * proportions.
 */
#include "ui/message_box/msg_box_texture_controller.h"

#include "ui/i18n/i18n_extension.h"

COMPONENT_FIELDS(MsgBoxTextureController, imgIcon);

void MsgBoxTextureController::SetData(const MessageBoxData& data) {
    Base::SetData(data);
    imgIcon->sprite = data.spriteIcon;
    imgIcon->preserveAspect = true;
    I18nExtension::SetTextI18n(txtTitle, data.title);
}
