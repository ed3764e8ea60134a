/*
 * Fills in the version label when the scene starts, and later shows the retry popup, which gets
 * its action before it is made active.
 */
#include "content/files/scene_download_data.h"

#include "platform/device.h"
#include "server/network/popup_require_internet.h"
#include "ui/i18n/i18n_extension.h"

COMPONENT_FIELDS(SceneDownloadData, popInternet, txtVersion);

void SceneDownloadData::Start() {
    I18nExtension::SetTextI18n(txtVersion, "UISetting/txtVersion",
                               {{"VERSION", platform::Device::Get().Info().appVersion}});
}

void SceneDownloadData::ShowPopupRetry(Action retry) {
    popInternet->InitCallback(std::move(retry));
    popInternet->SetActive(true);
}
