// The designers' panel downloads a restaurant's gameplay bundle by the older road, which drives the entry's look
// directly and leaves its state alone.

#include "content/bundles/asset_bundle_game_play.h"
#include "content/download/download_define.h"
#include "content/download/file_download_helper.h"
#include "content/files/file_service.h"
#include "data/rules/game_utils.h"
#include "data/save/data_manager.h"
#include "progression/level_select/ui_select_level.h"
#include "progression/navigation/navi_item.h"
#include "progression/navigation/ui_navigation.h"
#include "progression/rules/api_item_map_support.h"
#include "ui/analytics/game_analytic_manager.h"
#include "ui/audio/audio_manager.h"
#include "ui/facade/ui_utils.h"
#include "ui/i18n/i18n_extension.h"

using Map = APIItemMapSupport;

namespace {

bool PreviousHasTheKeys(int restId) {
    return Map::CheckEnoughKeyToUnlockCurrentRest(restId);
}

void ShowNoInternet() {
    Log::Error("NoInternetNotice ");
    UIUtils::NoInternetNotice();
}

}  // namespace

// Runs the older download from press to start. In order, it leaves when this entry already
// downloads, settles what can be settled offline, queues when a download is already under way,
// skips the fetch when the bundle is on the device, and only then looks up the files.
// onDownloading, onComplete and onError are used on the last path alone; the earlier exits call
// none of them.
void NaviItem::OnClickDownloadRestaurant(Action onDownloading, Action onComplete, Action onError) {
    AudioManager::Instance()->PlaySoundBtn();
    if (isDownloading) return;
    const bool ready = AssetBundleGamePlay::CheckHasBundleGamePlay(idRest);
    if (!GameUtils::HasInternet()) return SettleOfflineDownload(ready);

    // An index of -1 stands for no current download. This road fetches one restaurant at a time,
    // so another value means waiting in line.
    if (DownloadDefine::GetCurrentIndex() != -1) {
        DownloadDefine::AddToListQueueDownload(idRest);
        return ShowUIQueueDownload();
    }
    HideAllButton();
    if (ready) return SettleReadyDownload();
    // The template's key may name the restaurant with "{}".
    const std::string key = Strings::Replace(_currentNameBundle, "{}", std::to_string(idRest));
    const FileConfigure* bundle = key.empty() ? nullptr : AssetBundleGamePlay::ListBundleGamePlay.Find(key);
    if (!bundle) return Log::Error("map not contain " + key);

    // Registered first, as OnDownloadProgress does nothing until CheckHasDownloadCurrentRes
    // accepts this restaurant.
    DownloadDefine::AddRestaurantToList(idRest);
    OnDownloadProgress(0);
    if (onDownloading) onDownloading();
    StartLegacyDownload(key, *bundle, std::move(onComplete), std::move(onError));
}

// Without a connection, a restaurant with its bundle on the device can still be unlocked or shown
// locked, and it leaves the queue because nothing is left to fetch. The message follows in either
// case, except in the tutorial.
void NaviItem::SettleOfflineDownload(bool ready) {
    if (ready) {
        if (IsUnlocked() || PreviousHasTheKeys(idRest)) {
            HideAllButton();
            Map::UpdateKeyUnlockForRest(idRest);
            SetUINormal();
        } else {
            SetUILock();
            HideUIQueueDownload();
        }
        DownloadDefine::RemoveFromListQueueDownload(idRest);
    }
    if (!UINavigation::IsTutorialCurrent()) ShowNoInternet();
}

void NaviItem::SettleReadyDownload() {
    // Unlocks before the second IsUnlocked below, so enough keys can lead to the normal look in
    // the same press.
    if (!IsUnlocked() && PreviousHasTheKeys(idRest)) Map::UpdateKeyUnlockForRest(idRest);
    DownloadDefine::RemoveFromListQueueDownload(idRest);
    if (IsUnlocked()) return SetUINormal();
    SetUILock();
    HideUIQueueDownload();
}

void NaviItem::StartLegacyDownload(const std::string& key, const FileConfigure& bundle, Action onComplete,
                                   Action onError) {
    FileConfigures files;
    files[key] = bundle;
    DownloadDefine::SetCurrentRestDownloading(idRest);
    isDownloading = true;
    // A copy for the callback, which still has to clear the queue by id when the entry is gone.
    const int restId = idRest;
    // The bookkeeping in DownloadDefine and the caller's actions run even when the entry is gone;
    // what touches the entry asks IsAlive first. The running mark is reset at the start, so
    // CheckDownloadQueue near the end meets it already cleared.
    const auto finished = Bind([this, restId, onComplete, onError](bool isSuccess) {
        DownloadDefine::ResetCurrentRestDownloading();
        if (isSuccess) {
            DownloadDefine::RemoveFromListQueueDownload(restId);
            if (IsAlive()) OnDownloadComplete(true);
            Map::RecheckAllRestKey();
            if (onComplete) onComplete();
        } else {
            if (onError) onError();
            if (IsAlive()) OnDownloadError();
        }
        if (const Ref<UINavigation> list = UINavigation::Instance()) {
            list->CheckDownloadQueue();
        } else {
            Log::Error("UINavigation NULL");
        }
        if (IsAlive()) isDownloading = false;
    });
    // The helper reports a fraction and OnDownloadProgress takes a percentage: 0.5 arrives as 50.
    FileDownloadHelper::StartDownloadListFile(files, finished, Bind([this](float fraction) {
                                                  if (IsAlive()) OnDownloadProgress(fraction * 100);
                                              }));
    Map::DownAvatarRest(idRest);
}

void NaviItem::OnDownloadProgress(float percent) {
    if (!DownloadDefine::CheckHasDownloadCurrentRes(idRest)) return;
    groupDownloading->SetActive(true);
    if (!IsListOpen() || !processDownload) return;
    // A percent of 42.7 reads 42% and fills 0.427 of the bar.
    txtPercentDown->SetText(Format("{}%", static_cast<int>(std::floor(percent))));
    processDownload->SetFillAmount(Clamp01(percent / 100));
}

void NaviItem::OnDownloadComplete(bool /*isSuccess*/) {
    // Read into a local, because RemoveCurrentIndex below discards the index while
    // FixDataKeyAndStage still needs the id.
    const int id = DownloadDefine::GetCurrentIndex();
    if (id == -1) return;
    const int previous = Map::GetIdPreviousRest(idRest);
    if (PreviousHasTheKeys(id) && previous != -1 && Map::GetKeyClaimGiftUnlockRest(previous) == 1)
        Map::UpdateKeyUnlockForRest(id);
    if (!DataManager::Instance())
        return GameAnalyticManager::TrackEvent("zException NaviItem DataManager Instance null");
    if (!DataManager::GetDataRes(id)) {
        GameAnalyticManager::TrackEvent("try_fix_exception", {{"NaviItem", "dataRestaurant null"}});
        return GameAnalyticManager::TrackEvent("zException, NaviItem, dataRestaurant null");
    }
    DownloadDefine::RemoveCurrentIndex();
    if (const Ref<UISelectLevel> levels = UISelectLevel::Instance()) {
        levels->CheckShowAnimGiftBox(false);
        levels->CheckShowBtnNextBack();
    }
    Map::FixDataKeyAndStage(id);
    if (IsListOpen()) InitUI();
}

void NaviItem::OnDownloadError() {
    // Both answers are taken before the list is cleared, which could change them. The failed
    // restaurant then goes to the front of the queue, ahead of those that were waiting.
    const int id = DownloadDefine::GetCurrentIndex();
    const bool wasWaiting = DownloadDefine::IsQueueDownload(idRest);
    DownloadDefine::ClearListRestaurantDownload();
    if (id != -1) DownloadDefine::AddFirstQueueDownload(id);
    // When another restaurant failed, this entry shows nothing; its own failure sets the bar back
    // to 0.
    if (id != idRest || !IsListOpen()) return;
    if (!UINavigation::IsTutorialCurrent() && !wasWaiting) ShowNoInternet();
    if (!processDownload) return;
    processDownload->SetFillAmount(0);
    txtPercentDown->SetText("0%");
}

void NaviItem::ShowUIQueueDownload() {
    if (!IsListOpen()) return;
    groupQueue->SetActive(true);
    btnDownload->SetActive(false);
    // The first in the queue has index 0 and is shown as place 1.
    const int place = IndexOf(DownloadDefine::listDownloadQueueRest, idRest) + 1;
    txtQueueAdded->SetTerm("queue_download_index", {{"INDEX", std::to_string(place)}});
}

void NaviItem::HideUIQueueDownload() {
    groupQueue->SetActive(false);
}

void NaviItem::ShowUIDownloadProcessBar() {
    if (IsListOpen()) groupDownloading->SetActive(true);
}

void NaviItem::HideUIDownloadProcessBar() {
    if (IsListOpen()) groupDownloading->SetActive(false);
}

void NaviItem::OnShowButtonDownload() {
    if (IsListOpen()) btnDownload->SetActive(true);
}

void NaviItem::OnHideButtonDownload() {
    if (IsListOpen()) btnDownload->SetActive(false);
}

void NaviItem::ShowButtonUnlock() {
    if (IsListOpen()) btnUnlock->SetActive(true);
}

void NaviItem::ShowNeedUpdate() {
    updateBadge->SetActive(true);
    btnDownload->SetActive(true);
}

void NaviItem::SetActiveRestInfor(bool active) {
    if (IsListOpen()) restInfor->SetActive(active);
}

// Picks the button from the files and the unlock flag: an update wins, then a missing download of
// an unlocked restaurant, then the unlock button. An unlocked restaurant with current files keeps
// all three hidden. A running or waiting download has the last word.
void NaviItem::OnSetupButton() {
    if (!IsListOpen()) return;
    const bool needsUpdate = fileService->IsRestaurantNeedUpdate(idRest);
    const bool onDevice = IsReadyToPlay() || Map::HasLocalResource(idRest);
    HideAllButton();
    if (needsUpdate) {
        ShowNeedUpdate();
    } else if (!onDevice && IsUnlocked()) {
        OnShowButtonDownload();
        restInfor->SetActive(false);
    } else if (!IsUnlocked()) {
        ShowButtonUnlock();
    }
    CheckIsDownloadingWhenOpen();
}

// A restaurant neither running nor waiting keeps the buttons as OnSetupButton chose them.
// Otherwise they give way to the bar or to the place in the queue.
void NaviItem::CheckIsDownloadingWhenOpen() {
    const bool waiting = DownloadDefine::IsQueueDownload(idRest);
    if (DownloadDefine::currentRestIdDownloading != idRest && !DownloadDefine::CheckHasDownloadCurrentRes(idRest) &&
        !waiting) {
        return groupDownloading->SetActive(false);
    }
    HideAllButton();
    if (!waiting) return groupDownloading->SetActive(true);
    ShowUIQueueDownload();
    const bool nothingRuns = DownloadDefine::currentRestIdDownloading == -1;
    // With nothing running, the entry at the head of the queue starts its own download by the same
    // road as a press.
    if (nothingRuns && DownloadDefine::listDownloadQueueRest.front() == idRest) OnClickDownloadRestaurant();
}

void NaviItem::OnDownloadCompleteHandle() {
    OnDownloadComplete(true);
    InitUI();
    if (const Ref<UINavigation> list = UINavigation::Instance()) list->CheckDownloadQueue();
}

void NaviItem::OnDownloadErrorHandle() {
    Log::Error("OnDownloadErrorHandle ");
    if (!UINavigation::IsTutorialCurrent() && !DownloadDefine::IsQueueDownload(idRest)) UIUtils::NoInternetNotice();
    if (const int current = DownloadDefine::GetCurrentIndex(); current != -1)
        DownloadDefine::AddFirstQueueDownload(current);
    InitUI();
    DownloadDefine::RemoveCurrentIndex();
}

void NaviItem::OnDownloadProgressHandle(const std::vector<float>& parameters) {
    if (!parameters.empty()) OnDownloadProgress(parameters.front());
}
