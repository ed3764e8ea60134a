/*
 * Fills the window from the shared update configuration each time it is enabled, and leads its
 * buttons to the store or onward.
 */
#include "content/update/ui_update_version.h"

#include "content/update/update_version_controller.h"

COMPONENT_FIELDS(UIUpdateVersion, btnLater, btnUpdate, txtContent);

void UIUpdateVersion::OnEnable() {
    Base::OnEnable();
    const auto configure = UpdateVersionController::UpdateConfigure.value_or(UpdateVersionConfigure());
    txtContent->SetText(configure.content);
    btnLater->SetActive(configure.force_update != "YES");
    // The window can be enabled more than once, and without clearing, one click would run the
    // handler several times.
    btnLater->onClick.Clear();
    btnLater->onClick.Add(this, &UIUpdateVersion::OnClickLater);
    btnUpdate->onClick.Clear();
    btnUpdate->onClick.Add(&UpdateVersionController::GoToStore);
}

void UIUpdateVersion::OnClickLater() {
    UpdateVersionController::StopMusic();
    if (!UpdateVersionController::RunDeferredDataChoice()) {
        node().SetLocalScale(0);
        UpdateVersionController::GoOnToMap();
    }
    OnHide();
}
