/*
 * Fills the account page and runs its buttons: copying the id, going on to UIDeleteProgress, and
 * switching the cheat panel. Start hooks the buttons up, while OnShow rewrites the id and the
 * version at every showing. The panel's state lives in DeveloperSeam; the stored preference
 * remembers that it was switched off, and the button's label names what the next press will do.
 */
#include "account/ui_delete_about.h"

#include "content/bundles/asset_bundle_support.h"
#include "data/save/qavi_player_prefs.h"
#include "platform/device.h"
#include "server/login/data_login_utils.h"
#include "ui/i18n/i18n_extension.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/ui_constants.h"
#include "ui/tips/tip_text.h"
#include "ui/widgets/wire_button.h"

#include "foundation/diagnostics/developer_seam.h"

COMPONENT_FIELDS(UIDeleteAbout, txtUserId, txtVersion, btnDelete, btnCopy, btnCheatGo);

namespace {

using Qavi::Tools::QaviPlayerPrefs;

}  // namespace

bool UIDeleteAbout::PressedDisableCheat() {
    return QaviPlayerPrefs::GetBool(kPressedDisableCheat, false);
}

void UIDeleteAbout::SetPressedDisableCheat(bool pressed) {
    QaviPlayerPrefs::SetBool(kPressedDisableCheat, pressed);
}

void UIDeleteAbout::Start() {
    Base::Start();
    btnDelete->onClick.Add(this, &UIDeleteAbout::OnClickDelete);
    btnCopy->onClick.Add(this, &UIDeleteAbout::OnClickCopy);
    // Nothing leads from here into deleting the account; the steps after it open by themselves.
    btnDelete->SetActive(false);
    // A build without the developer tools marks no device a tester's, so a player never meets the switch.
    btnCheatGo->SetActive(DeveloperSeam::IsTester());
    btnCheatGo->GetComponent<Button>()->onClick.Add(this, &UIDeleteAbout::OnPressed_Cheat);
    ShowCheatLabel();
}

void UIDeleteAbout::OnShow() {
    Base::OnShow();
    // With app version 1.4 and build 37 this reads L_1.4(37). The build part is the value that
    // GameManager::LoadBuildInfo replaces when it finds a build record.
    txtVersion->SetText(
        Format("{0}_{1}({2})", "L", platform::Device::Get().Info().appVersion, AssetBundleSupport::Build_Version));
    I18nExtension::SetTextI18n(txtUserId, "UIPopup/delete_acount_about_userid",
                               {{"USER_ID", DataLoginUtils::GetUserIdSetting()}});
}

void UIDeleteAbout::OnClickDelete() {
    PopupManager::Open(UIConstants::UIDeleteProgress);
    OnHide();
}

void UIDeleteAbout::OnClickCopy() {
    platform::Device::Get().SetClipboard(DataLoginUtils::GetUserIdSetting());
    TipText::Create(btnCopy->node(), TipDirection::Up, "UISetting/copy_text", {.marginPosY = 60});
}

void UIDeleteAbout::ShowCheatLabel() {
    btnCheatGo->GetComponentInChildren<Text>()->SetText(DeveloperSeam::IsPanelShowing() ? kDisableCheat : kEnableCheat);
}

void UIDeleteAbout::OnPressed_Cheat() {
    const bool showing = DeveloperSeam::IsPanelShowing();
    // The label is chosen from the state before the switch, so the mapping is the reverse of
    // ShowCheatLabel's: a visible panel is about to hide, so the button now offers Enable Cheat
    // and the stored flag becomes true.
    btnCheatGo->GetComponentInChildren<Text>()->SetText(showing ? kEnableCheat : kDisableCheat);
    SetPressedDisableCheat(showing);
    DeveloperSeam::SetPanelShowing(!showing);
}
