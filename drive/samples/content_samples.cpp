/*
 * Shows the update window and the download bar without a download running. The first reads the
 * version settings before it opens, and the second drives the controller by hand.
 */
#include "content/update/download_controller.h"
#include "content/update/update_version_controller.h"
#include "drive/sample.h"
#include "ui/i18n/i18n_extension.h"
#include "ui/popups/popup_manager.h"

namespace {

constexpr const char* kUpdateWindow = "Prefabs/UI/Map/UIUpdateVersion";
constexpr const char* kDownloadBar = "Prefabs/Loading/DownloadBar";

const drive::Sample kUpdate(kUpdateWindow, [] {
    UpdateVersionController::ParseVersionConfigure();
    PopupManager::Open(kUpdateWindow);
});

const drive::Sample kBar(kDownloadBar, [] {
    // The bar is created under the popup canvas first, since the next lines reach it through its
    // controller's instance.
    Templates::Instantiate(kDownloadBar, PopupManager::Instance()->uiCanvas->node());
    DownloadController::Instance()->ShowProgressBar(I18nExtension::GetTextI18n("game_update_step_3") + " (2/5)");
    DownloadController::Instance()->UpdateProgressBarProgress(0.6f);
});

}  // namespace
