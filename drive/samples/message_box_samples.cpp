/*
 * Shows a notice about the missing connection, a box with a picture and a system dialog that asks
 * for text. The texts are passed in the call or left to the helper, so no game state has to be set
 * first.
 */
#include "drive/sample.h"
#include "platform/dialogs.h"
#include "ui/facade/ui_utils.h"
#include "ui/popups/ui_constants.h"

namespace {

const drive::Sample kMsgBox(UIConstants::UIMsgBox, [] { UIUtils::NoInternetNotice(); });

const drive::Sample kMsgBoxTexture(UIConstants::UIMsgBoxTexture, [] {
    UIUtils::ShowMsgBoxWithTexture({
        .title = "title_need_gem",
        .message = "not_enough_gem_msg",
        .yesText = "OK",
        .noText = "UIPopup/unlock_to_play_popup_button",
        .spriteIcon = Sprite::Find("common/gems_medium"),
        .colorBtnRight = ColorType::Blue,
    });
});

// The path only names the sample here; the dialog itself is opened by Dialogs::Show.
const drive::Sample kSystemDialog("System/SystemDialog", [] {
    platform::Dialogs::Show({
        .title = "Sign in",
        .message = "Under which name do you want to play?",
        .negative = "Cancel",
        .asksForText = true,
        .initialText = "Margot",
    });
});

}  // namespace
