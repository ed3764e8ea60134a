/*
 * Opens the windows for rating, support, account deletion and tracking, and in developer builds
 * the cheat panel. Support goes through AIHelpServiceManager and the panel through its own
 * manager; the rest are opened by path, with no state set first.
 */
#include "account/ui_app_tracking.h"
#include "developer/panel/zanfor_cheat_manager.h"
#include "drive/sample.h"
#include "rating/ui_review_thanks.h"
#include "support/ai_help_service_manager.h"
#include "support/support_desk.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/ui_constants.h"

namespace {

const drive::Sample kRate(UIConstants::UIRate, [] { PopupManager::Open(UIConstants::UIRate); });
const drive::Sample kRateNew(UIConstants::UIRateNew, [] { PopupManager::Open(UIConstants::UIRateNew); });
// The path comes from the window's own class, so the sample's name follows if it changes.
const drive::Sample kReviewThanks(UIReviewThanks::kPath, [] { PopupManager::Open(UIReviewThanks::kPath); });
// The constant only names the sample; the manager decides what to open.
const drive::Sample kFaq(SupportDesk::kFaqWindow, [] { AIHelpServiceManager::ShowFAQsWithConfig(); });
const drive::Sample kChat(SupportDesk::kConversationWindow, [] {
    // Sent before the conversation is shown, so that there is a message in it from the start.
    SupportDesk::Send("Hello! My order of five pies did not arrive.");
    AIHelpServiceManager::ShowConversationWithConfig();
});

// The four deletion windows are opened one by one, without passing through the steps before them.
const drive::Sample kAbout(UIConstants::UIDeleteAbout, [] { PopupManager::Open(UIConstants::UIDeleteAbout); });
const drive::Sample kProgress(UIConstants::UIDeleteProgress, [] { PopupManager::Open(UIConstants::UIDeleteProgress); });
const drive::Sample kConfirm(UIConstants::UIDeleteConfirm, [] { PopupManager::Open(UIConstants::UIDeleteConfirm); });
const drive::Sample kSuccess(UIConstants::UIDeleteSuccess, [] { PopupManager::Open(UIConstants::UIDeleteSuccess); });
const drive::Sample kTracking(UIAppTracking::kPath, [] { PopupManager::Open(UIAppTracking::kPath); });

#if VELMORA_DEVELOPER_TOOLS
// The panel is the build's own canvas, not a window: it is shown as the game shows it.
const drive::Sample kCheat("Prefabs/UI/Common/UICheat", [] { ZanforCheatManager::SetIsShowing(true); });
#endif

}  // namespace
