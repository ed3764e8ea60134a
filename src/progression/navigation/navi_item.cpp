/*
 * Turns what is known of one restaurant, its unlock flag, its files and its place in the download
 * queue, into one state, and gives the entry the button and look of that state. InitData binds a
 * row, InitUI clears the display, and ResolveState picks the state; ChangeState undoes the old
 * state before it sets up the new. The queue's callbacks lead back into the same path, so the
 * listeners and groups of a state are handled in LeaveState and EnterState. Awake has to run
 * before InitData, since ResolveState calls both services.
 */
#include "progression/navigation/navi_item.h"

#include "content/bundles/asset_bundle_loader.h"
#include "content/files/service_container.h"
#include "data/save/data_manager.h"
#include "data/save/data_restaurant.h"
#include "foundation/diagnostics/developer_seam.h"
#include "level/play/gameplay_manager.h"
#include "progression/level_select/ui_select_level.h"
#include "progression/navigation/ui_navigation.h"
#include "progression/rules/api_item_map_support.h"
#include "server/network/internet_manager.h"
#include "ui/audio/audio_manager.h"
#include "ui/facade/ui_utils.h"
#include "ui/map_view/map_pages_view.h"
#include "ui/popups/popup_manager.h"

using Map = APIItemMapSupport;
using State = NaviItemState;

COMPONENT_FIELDS(NaviItem, scaleChoose, colorNormal, colorLock, colorChoose, restInforPosX, restInforPosXChoose,
                 posResInfor1, posResInfor2, posResInfor3, startPosY, endPosY, _currentNameBundle, root, imgLight,
                 groupDownloading, groupQueue, updateBadge, restInfor, restInforGroup, keyRoot, starRoot, lockAnimRoot,
                 imgIconLock, flipMask, focusTut, imgHeader, imgBorder, imgHeaderProcess, imgBottom, iconRest, imgStar,
                 processDownload, txtRestName, txtRestIndex, txtTotalStars, txtTotalKeys, txtUpgradeMade,
                 txtPercentDown, txtQueueAdded, txtUnlock, btnUnlock, btnDownload, btnMain, lockAnim, headChoose,
                 headNormal, headLock, borChoose, borNormal, borLock, headerProcessChoose, headerProcessNormal,
                 spriteBottomChoose, spriteBottomNormal, iconDefault, iconDefaultLock);

void NaviItem::Awake() {
    fileService = Cores::ServiceContainer::Instance()->FileService();
    navigationDownloadService = Cores::ServiceContainer::Instance()->NavigationDownloadService();
}

// A download that this entry watched goes on without it.
void NaviItem::OnDestroy() {
    // An idRest of 0 means that no row was ever bound, so there is nothing to unsubscribe.
    if (idRest != 0 && navigationDownloadService)
        navigationDownloadService->UnsubscribeRestaurantDownloadProgress(idRest);
    StopDownloadImgTask();
}

void NaviItem::InitData(int index, const ItemMapConfigure& row) {
    // A fresh entry holds 0 in both fields, so a first call with index 0 and id 1 compares 0 with
    // 1 twice and goes on.
    if (indexRest == index + 1 || idRest == row.id_map) return;
    justDownloaded = false;
    isDownloading = false;
    itemData = row;
    // LoadIcon prefers a cached picture to the address, so pictures kept from the former row would
    // show on this one.
    cachedIconSprite = {};
    cachedIconLockedSprite = {};
    if (iconRest) iconRest->sprite = iconDefault;
    indexRest = index + 1;
    idRest = row.id_map;
    if (!rectTransformRoot) {
        shadowTextHeader = imgHeader->node().GetComponentsInChildren<Text>(true);
        shadowTextRestInfor = restInfor->GetComponentsInChildren<Text>(true);
        rectTransformRoot = root;
    }
    // InitUI hides the buttons and groups that EnterState then shows, so the reverse order would
    // blank the new state.
    InitUI();
    ResolveState(true);
}

bool NaviItem::IsUnlocked() const {
    return DataManager::GetDataRes(idRest)->UnlockState() == 1;
}

// Reads the mark of the older download: for id 7 the key is BundleRes7, and a value above 0 counts
// as downloaded. Ids 1 and 4 answer false without a look at the save.
bool NaviItem::IsOldSystemDownloaded(int idRestaurant) {
    if (idRestaurant == 1 || idRestaurant == 4) return false;
    return DataManager::GetDataModel().downloadKey->GetInt(Format("BundleRes{}", idRestaurant)) > 0;
}

bool NaviItem::IsReadyToPlay() const {
    return fileService->IsRestaurantReadyToPlay(idRest);
}

bool NaviItem::IsListOpen() const {
    return UINavigation::Instance() && txtRestName;
}

bool NaviItem::IsHighlighted() const {
    const Ref<UINavigation> list = UINavigation::Instance();
    return list && list->mapIdHightLight == idRest;
}

// Work in the queue comes first: an unlocked, playable restaurant whose update is queued shows as
// queued and not as open. After that the unlock flag and the files decide; unlocked without ready
// files becomes NewUpdate when the older download left its mark, otherwise
// UnlockedNotDownloadedYet. fromLoading chooses between the two queuing states, while a running
// download gives DownloadingFromLoad in either case.
void NaviItem::ResolveState(bool fromLoading) {
    restInfor->SetActive(false);
    const bool unlocked = IsUnlocked();
    const bool ready = IsReadyToPlay();
    if (navigationDownloadService->IsRestaurantDownloading(idRest)) return ChangeState(State::DownloadingFromLoad);
    if (navigationDownloadService->IsRestaurantInQueue(idRest))
        return ChangeState(fromLoading ? State::QueuingFromLoad : State::QueuingInState);
    if (unlocked && ready) {
        return ChangeState(fileService->IsRestaurantNeedUpdate(idRest) ? State::NewUpdate : State::UnlockDownloaded);
    }
    if (unlocked)
        return ChangeState(IsOldSystemDownloaded(idRest) ? State::NewUpdate : State::UnlockedNotDownloadedYet);
    ChangeState(ready ? State::LockedDownloaded : State::LockedNotDownloadYet);
}

// Leaving and entering run even for the same state, so that a listener is never added twice.
void NaviItem::ChangeState(NaviItemState next) {
    if (state_ != State::None) LeaveState(state_);
    EnterState(next);
}

// Undoes what EnterState did for the state. The FromLoad pair also drops its subscription; the
// InState pair keeps the callbacks given to AddRestaurantToQueue, because the step from
// QueuingInState to DownloadingInState still needs them.
void NaviItem::LeaveState(NaviItemState left) {
    switch (left) {
        case State::DownloadingFromLoad:
            navigationDownloadService->UnsubscribeRestaurantDownloadProgress(idRest);
            [[fallthrough]];
        case State::DownloadingInState:
            groupDownloading->SetActive(false);
            break;
        case State::QueuingFromLoad:
            navigationDownloadService->UnsubscribeRestaurantDownloadProgress(idRest);
            [[fallthrough]];
        case State::QueuingInState:
            groupQueue->SetActive(false);
            break;
        case State::LockedDownloaded:
        case State::LockedNotDownloadYet:
            btnUnlock->SetActive(false);
            btnUnlock->onClick.Remove(this, &NaviItem::OnButtonUnlockClicked);
            break;
        case State::NewUpdate:
            updateBadge->SetActive(false);
            [[fallthrough]];
        case State::UnlockedNotDownloadedYet:
            btnDownload->SetActive(false);
            btnDownload->onClick.Remove(this, &NaviItem::OnButtonDownloadClicked);
            break;
        case State::UnlockDownloaded:
            restInfor->SetActive(false);
            imgLight->SetActive(false);
            btnMain->onClick.Remove(this, &NaviItem::OnButtonMainClicked);
            break;
        case State::None:
            break;
    }
}

void NaviItem::EnterState(NaviItemState entered) {
    // With an itemScale of 0.5 and the default scaleChoose of 1.04 the highlighted entry stands at
    // 0.52.
    const float scale = IsHighlighted() ? itemScale * scaleChoose : itemScale;
    root->SetLocalScale(scale);
    // Set before the subscription below, so that a start callback compares against the new state.
    state_ = entered;
    switch (entered) {
        case State::DownloadingFromLoad:
            SubscribeToQueue();
            [[fallthrough]];
        case State::DownloadingInState:
            ShowLockedState(groupDownloading);
            // The last known progress fills the bar until the next report; a value outside 0 to 1
            // is passed over and the bar stays as it was.
            if (const float cached = navigationDownloadService->GetCurrentProgressCached(idRest);
                entered == State::DownloadingFromLoad && cached >= 0 && cached <= 1) {
                OnDownloadRestaurantProgress(cached);
            }
            break;
        case State::QueuingFromLoad:
            SubscribeToQueue();
            [[fallthrough]];
        case State::QueuingInState:
            ShowLockedState(groupQueue);
            txtQueueAdded->SetTerm("queue_download_index");
            break;
        case State::LockedDownloaded:
        case State::LockedNotDownloadYet:
            ShowLockedState(btnUnlock->node());
            txtUnlock->SetTerm(Map::CheckEnoughKeyToUnlockCurrentRest(idRest) ? "btn_unlock" : "locked_navigation");
            btnUnlock->onClick.Add(this, &NaviItem::OnButtonUnlockClicked);
            SetInforY(restInforPosX);
            SetRootY(0);
            break;
        case State::UnlockedNotDownloadedYet:
        case State::NewUpdate:
            ShowLockedState(btnDownload->node());
            updateBadge->SetActive(entered == State::NewUpdate);
            btnDownload->onClick.Add(this, &NaviItem::OnButtonDownloadClicked);
            if (entered == State::UnlockedNotDownloadedYet) {
                SetInforY(restInforPosX);
                SetRootY(0);
            }
            break;
        case State::UnlockDownloaded:
            LoadAvatarRest();
            SetLook(IsHighlighted() ? Look::Choose : Look::Normal);
            restInfor->SetActive(true);
            btnMain->onClick.Add(this, &NaviItem::OnButtonMainClicked);
            break;
        case State::None:
            break;
    }
}

// Every state but the playable one shows the restaurant as not yet open, with one thing of its own.
void NaviItem::ShowLockedState(Ref<Node> shown) {
    LoadAvatarLockRest();
    SetShadowColor(colorLock);
    if (imgHeader) imgHeader->sprite = headLock;
    if (imgBorder) imgBorder->sprite = borLock;
    shown->SetActive(true);
}

void NaviItem::SubscribeToQueue() {
    navigationDownloadService->SubscribeRestaurantDownloadProgress(
        idRest, Bind([this] { OnDownloadRestaurantStart(); }),
        Bind([this](float progress) { OnDownloadRestaurantProgress(progress); }),
        Bind([this](bool isSuccess) { OnDownloadRestaurantComplete(isSuccess); }));
}

// --- The queue's callbacks. Bound ones still run once the entry is gone, so each asks first. ---

void NaviItem::OnDownloadRestaurantStart() {
    if (!IsAlive()) return;
    // Leaving QueuingFromLoad drops the subscription and entering DownloadingFromLoad makes it
    // anew. state_ then no longer names a queuing state, so the second test fails.
    if (state_ == State::QueuingFromLoad) ChangeState(State::DownloadingFromLoad);
    if (state_ == State::QueuingInState) ChangeState(State::DownloadingInState);
}

void NaviItem::OnDownloadRestaurantProgress(float progress) {
    if (!IsAlive()) return;
    ShowPercent(progress);
}

void NaviItem::ShowPercent(float progress) {
    // Rounds down, so 0.456 reads 45%; the fill is held within 0 to 1 while the text is not.
    txtPercentDown->SetText(Format("{}%", static_cast<int>(std::floor(progress * 100))));
    processDownload->SetFillAmount(Clamp01(progress));
}

// Success and failure take the same road: a failure finds the download button again.
void NaviItem::OnDownloadRestaurantComplete(bool /*isSuccess*/) {
    if (!IsAlive()) return;
    // A cached bundle is released for the current restaurant alone; a download for another one
    // leaves the cache as it is.
    if (idRest == Gameplay::GameplayManager::CurrentRestaurant) {
        if (const auto bundles = AssetBundleLoader::Instance()) bundles->ReleaseCachedBundle();
    }
    // LoadPrefabMap hands this on to the map, and it stays set until InitData binds another row.
    justDownloaded = true;
    ResolveState(false);
}

// --- The buttons ---

// A restaurant opens by the last chest of the one before it. With the keys complete the collect-keys message would be
// false, so the button takes the player to that chest while it is due; it opens the restaurant only once the chest is
// behind.
void NaviItem::OnButtonUnlockClicked() {
    if (!Map::CheckEnoughKeyToUnlockCurrentRest(idRest)) {
        Map::ShowPopupWarring();
        AudioManager::Instance()->PlaySoundBtn();
        return;
    }
    const int previous = Map::GetIdPreviousRest(idRest);
    // Due means not yet claimed and this restaurant not yet played: a claim value of 0 with no
    // play leads to the chest, while a value of 1, or an earlier play, goes on to the unlocking.
    const bool chestDue = Map::GetKeyClaimGiftUnlockRest(previous) < 1 && !Map::PlayerIsPlayRest(idRest);
    if (!chestDue) return OnClickUnlockRestaurant();
    AudioManager::Instance()->PlaySoundBtn();
    LeadToChestOf(previous);
}

// The level path of a restaurant whose keys are complete rests on its key box, where the last chest waits.
void NaviItem::LeadToChestOf(int restId) {
    if (const Ref<UINavigation> list = UINavigation::Instance()) list->ClosePopup();
    const Ref<MapPagesView> map = MapPagesView::Instance();
    if (!map || !Map::RestCanPlayNow(restId)) return;
    // From another restaurant the map only turns to the page; when the restaurant is already the
    // current one, its level path is scrolled instead.
    if (restId != Gameplay::GameplayManager::CurrentRestaurant) return map->SrollToPageWorldMap(restId);
    if (const Ref<UISelectLevel> levels = UISelectLevel::Instance()) levels->ScrollToLevelRecoment();
}

void NaviItem::OnButtonDownloadClicked() {
    // The connection is asked for only while the list popup is active; a call from elsewhere goes
    // straight on to the queue.
    if (PopupManager::Instance()->IsActivePopup(UIConstants::UINavigation) && !InternetManager::HasInternet())
        return UIUtils::NoInternetNotice();
    // A second press while the restaurant waits or downloads would add it again.
    if (navigationDownloadService->IsRestaurantDownloading(idRest) ||
        navigationDownloadService->IsRestaurantInQueue(idRest))
        return;
    // An idle queue starts at once, and its start callback must find the entry waiting.
    ChangeState(State::QueuingInState);
    navigationDownloadService->AddRestaurantToQueue(
        idRest, Bind([this] { OnDownloadRestaurantStart(); }),
        Bind([this](float progress) { OnDownloadRestaurantProgress(progress); }),
        Bind([this](bool isSuccess) { OnDownloadRestaurantComplete(isSuccess); }));
}

void NaviItem::OnButtonMainClicked() {
    LoadPrefabMap(idRest);
    if (const Ref<UINavigation> list = UINavigation::Instance()) list->ClosePopup();
}

void NaviItem::OnClickBtnNavi() {
    if (!Map::RestCanPlayNow(idRest)) return OnClickUnlockRestaurant();
    LoadPrefabMap(idRest);
    if (const Ref<UINavigation> list = UINavigation::Instance()) list->ClosePopup();
}

bool NaviItem::OpenNewestMapOK() {
    if (!Map::RestCanPlayNow(idRest)) return false;
    LoadPrefabMap(idRest);
    return true;
}

void NaviItem::LoadPrefabMap(int idMap) {
    const Ref<MapPagesView> map = MapPagesView::Instance();
    // Readiness is asked of idRest, not of idMap, so a caller has to pass this entry's own id, as
    // those here do.
    if (!map || !IsReadyToPlay()) return;
    map->SrollToPageWorldMap(idMap, justDownloaded);
}

// Runs in stages: refuse when the keys are short, unlock where the chest is already claimed, then
// either queue the missing files or unlock and redraw. The developer switch passes both the key
// test and the file test.
void NaviItem::OnClickUnlockRestaurant() {
    AudioManager::Instance()->PlaySoundBtn();
    const bool keysAllow = Map::CheckEnoughKeyToUnlockCurrentRest(idRest);
    const bool cheat = DeveloperSeam::IsSet(DeveloperSeam::Switch::UnlockRestaurants);
    // An unlocked restaurant passes even with too few keys, and during the tutorial the refusal
    // comes without a message.
    if (!keysAllow && !IsUnlocked() && !cheat) {
        if (!UINavigation::IsTutorialCurrent()) Map::ShowPopupWarring();
        return;
    }
    // The last chest of the restaurant before this one unlocks it. A save that holds the chest as claimed and this
    // restaurant as locked would otherwise never open it, since only that claim unlocks.
    const int previous = Map::GetIdPreviousRest(idRest);
    // A previous of -1 stands for no restaurant before this one, so there is no chest to ask
    // about.
    if (keysAllow && !IsUnlocked() && previous != -1 && Map::GetKeyClaimGiftUnlockRest(previous) == 1) {
        Map::UpdateKeyUnlockForRest(idRest);
    }
    // The unlocking above comes before this exit, so that the state resolved after the download
    // can find the restaurant unlocked.
    if (!IsReadyToPlay() && !cheat) return OnButtonDownloadClicked();

    // The entry keeps its state: the unlock animation or the next showing of the list moves it on.
    HideAllButton();
    Map::UpdateKeyUnlockForRest(idRest);
    SetLayoutItem();
    if (const Ref<UISelectLevel> levels = UISelectLevel::Instance()) {
        levels->CheckShowAnimGiftBox(false);
        levels->CheckShowBtnNextBack();
    }
}

void NaviItem::HideAllButton() {
    if (!IsListOpen()) return;
    btnUnlock->SetActive(false);
    btnDownload->SetActive(false);
    updateBadge->SetActive(false);
}

void NaviItem::HideButtonUnlock() {
    if (IsListOpen()) btnUnlock->SetActive(false);
}

void NaviItem::StopDownloadImgTask() {
    // Also run by InitUI, LoadIcon and OnDestroy, so a late picture from an earlier request does
    // not replace a newer one.
    downloadTask.Stop();
}

void NaviItem::SetMaskUi(bool active) {
    flipMask->SetActive(active);
}
