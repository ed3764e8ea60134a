/*
 * Shows the connection warning and passes a tap on retry to the stored callback.
 */
#include "server/network/popup_require_internet.h"

#include "ui/i18n/i18n_extension.h"

COMPONENT_FIELDS(PopupRequireInternet, btnRetry, text, txtRetry);

void PopupRequireInternet::OnEnable() {
    btnRetry->onClick.Clear();
    btnRetry->onClick.Add(this, &PopupRequireInternet::OnClickBtnReconnect);
    I18nExtension::SetTextI18n(text, "warning_connect_network");
    I18nExtension::SetTextI18n(txtRetry, "warning_connect_network_btn");
}

void PopupRequireInternet::OnClickBtnReconnect() {
    // Hides before the callback, so a retry that shows the panel again is not undone.
    SetActive(false);
    _onButtonRetryClicked();
}
