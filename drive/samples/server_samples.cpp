/*
 * Opens the screen that sets two saves side by side, one from each of two devices, and fills it
 * before its events are set.
 */
#include "drive/sample.h"
#include "server/sync/choose_data_controller.h"
#include "server/sync/storage_data.h"
#include "ui/popups/popup_manager.h"

namespace {

const drive::Sample kChooseData(UIConstants::UIChooseData, [] {
    const auto screen = PopupManager::Open<ChooseDataController>(UIConstants::UIChooseData);
    screen->Init({"Kitchen laptop", "2024/06/11 19:42:07", 35, "", 18, 1, 1240},
                 {"Margot's tablet", "2024/06/12 08:15:51", 120, "", 6, 4, 18350}, 48213);
    // Both events are null, so a choice has no handler from here.
    screen->InitEvents(nullptr, nullptr);
});

}  // namespace
