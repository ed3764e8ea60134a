/*
 * Builds the game's common notices and hands them to PopupManager, or to the platform for a native
 * dialog. Most are a title and a message put together by Notice and shown by ShowMsgBox, with the
 * caller's callback behind the "OK" button. Opening a web address is here too.
 */
#include "platform/device.h"
#include "platform/dialogs.h"
#include "ui/facade/ui_utils.h"
#include "ui/i18n/i18n_extension.h"
#include "ui/message_box/msg_box_texture_controller.h"
#include "ui/popups/popup_manager.h"

namespace {

MessageBoxData Notice(std::string title, std::string message, Action onOk = {}) {
    return {.title = std::move(title), .message = std::move(message), .yesText = "OK", .chooseYes = onOk};
}

}  // namespace

void UIUtils::OpenWebLink(const std::string& address) {
    // The address comes from the server or a downloaded table: another scheme could start any handler.
    if (!address.starts_with("https://") && !address.starts_with("http://")) return;
    platform::Device::Get().OpenUrl(address);
}

void UIUtils::ShowMsgBox(const MessageBoxData& data, const std::string& suffix, Action onShow, Action onHide) {
    PopupManager::Instance()->OpenPopupWindows(UIConstants::UIMsgBox, {}, data, onShow, onHide, suffix);
}

void UIUtils::ShowMsgBoxWithTexture(const MessageBoxData& data) {
    PopupManager::Open(UIConstants::UIMsgBoxTexture, data);
}

void UIUtils::NoInternetNotice(Action callBack, bool topUILayer, const std::optional<std::string>& title,
                               const std::optional<std::string>& content) {
    // The defaults replace only an absent title or content; an empty string that the caller passes
    // is kept.
    MessageBoxData data =
        Notice(title.value_or("title_no_internet2"), content.value_or("no_network_connection_msg2"), callBack);
    data.uiTopLayer = topUILayer;
    // Of the notices here, this one alone opens under a suffix of its own.
    ShowMsgBox(data, "no_internet");
}

void UIUtils::UnexpectErrorNotice(Action callBack) {
    ShowMsgBox(Notice("title_server_error", "unexpected_error_msg", callBack));
}

void UIUtils::NoAdsAvailable(Action callBack) {
    ShowMsgBox(Notice("title_no_ads", "no_ads_available_msg", callBack));
}

void UIUtils::VisitShopNotice(Action callBack, bool needCoin) {
    if (!callBack)
        callBack = [] {
            // Read when the button is pressed, not when the notice opens, so a store handed down
            // in between is still found. With none set, the button opens nothing.
            if (openStore) openStore();
        };
    ShowMsgBox(needCoin ? Notice("title_need_coin", "not_enough_coin_msg", callBack)
                        : Notice("title_need_gem", "not_enough_gem_msg", callBack));
}

void UIUtils::ConnectFaceBookErrorNotice() {
    ShowMsgBox(Notice("Notice!", "Facebook binding failed. Authentication error."));
}

void UIUtils::FailedToPurchase() {
    PopupManager::Open(UIConstants::UIPurchaseCancelled);
}

void UIUtils::NativePopup(const NativePopupData& data) {
    using Choice = platform::DialogAnswer::Button;
    const platform::Dialog dialog{data.title, data.message, data.positiveBtn, data.negativeBtn, data.cancelable};
    // The data is captured by copy, because the answer may come after the caller's own data is
    // gone. An answer that is neither button calls neither callback.
    platform::Dialogs::Show(dialog, [data](const platform::DialogAnswer& answer) {
        if (answer.button == Choice::Positive) data.onPositiveBtn();
        if (answer.button == Choice::Negative) data.onNegativeBtn();
    });
}
