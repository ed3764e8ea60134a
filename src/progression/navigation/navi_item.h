#pragma once

#include "data/config/item_map_configure.h"
#include "engine/engine.h"

struct FileConfigure;

namespace RemoteFileSystem {
class FileService;
class NavigationDownloadService;
}  // namespace RemoteFileSystem

// What a restaurant's entry offers: nothing yet, its download's progress or place in the queue, unlocking, a download,
// an update, or the way to its page. "FromLoad" states found the download already queued; "InState" ones queued it.
ENUM(NaviItemState, None = 0, DownloadingFromLoad = 1, DownloadingInState = 2, QueuingFromLoad = 3, QueuingInState = 4,
     LockedDownloaded = 5, LockedNotDownloadYet = 6, UnlockedNotDownloadedYet = 7, NewUpdate = 8, UnlockDownloaded = 9);

// One restaurant in the list of restaurants, with the one action that fits it. The download queue drives it through
// three callbacks, which an entry that is gone ignores.
class NaviItem : public Component {
    COMPONENT(NaviItem, Component);

    // --- The state ---

    // The index counts from 0. Binding again to the same restaurant or place does nothing.
    void InitData(int index, const ItemMapConfigure& itemData);
    // The texts and the look, with the state left as it is.
    void InitUI();
    void ResolveState(bool fromLoading);
    void ChangeState(NaviItemState state);
    NaviItemState State() const { return state_; }

    // --- The buttons, and the list's presses for other screens ---

    // Unlocks the restaurant when its keys allow, and queues its download when it is not on the device.
    void OnClickUnlockRestaurant();
    void OnButtonUnlockClicked();
    void OnButtonDownloadClicked();
    void OnButtonMainClicked();
    void OnClickBtnNavi();
    // False unless the restaurant can be played, in which case the map pages to it.
    bool OpenNewestMapOK();
    void LoadPrefabMap(int idMap);

    // --- The queue's callbacks ---

    void OnDownloadRestaurantStart();
    void OnDownloadRestaurantProgress(float progress);
    void OnDownloadRestaurantComplete(bool isSuccess);

    // --- The look ---

    void UpdateLayoutItem() { SetLayoutItem(); }
    void SetLayoutItem();
    void SetUIChoose();
    void SetUINormal();
    void SetUINotDownloaded();
    void SetUILock();
    // The padlock opens, and then the entry settles in its new state.
    void PlayAnimUnLock(Action onComplete);
    void OnPlayAnimKeyComplete();
    void SetFakeKey();
    void PlayAnimKey(Action onComplete);
    void HideAllButton();
    void HideButtonUnlock();
    void StopDownloadImgTask();
    void SetMaskUi(bool active);
    bool IsUnlocked() const;
    static bool IsOldSystemDownloaded(int idRestaurant);
    bool IsLock() const { return isLock_; }

    // --- The older download, which only the designers' panel starts ---

    void OnClickDownloadRestaurant(Action onDownloading = {}, Action onComplete = {}, Action onError = {});
    void OnDownloadProgress(float percent);
    void OnDownloadComplete(bool isSuccess = true);
    void OnDownloadError();
    void ShowUIQueueDownload();
    void HideUIQueueDownload();
    void ShowUIDownloadProcessBar();
    void HideUIDownloadProcessBar();
    void OnShowButtonDownload();
    void OnHideButtonDownload();
    void ShowButtonUnlock();
    void ShowNeedUpdate();
    void SetActiveRestInfor(bool active);
    void OnSetupButton();
    void CheckIsDownloadingWhenOpen();
    void OnDownloadCompleteHandle();
    void OnDownloadErrorHandle();
    void OnDownloadProgressHandle(const std::vector<float>& parameters);

    int idRest = 0;
    // The place on the map, from 1.
    int indexRest = 0;
    ItemMapConfigure itemData;
    float itemScale = 0;
    float scaleChoose = 1.04f;
    // Going to the restaurant then builds its page afresh.
    bool justDownloaded = false;
    Sprite cachedIconSprite, cachedIconLockedSprite;
    RoutineHandle downloadTask;
    std::vector<Ref<Text>> shadowTextHeader, shadowTextRestInfor;
    std::string colorNormal = "0063B0";
    std::string colorLock = "506065";
    std::string colorChoose = "19780d";
    float restInforPosX = 0;
    float restInforPosXChoose = 4;
    // Where the info group stands for an upgrade share of one, two and three digits.
    Vec2 posResInfor1{12, 0};
    Vec2 posResInfor2{6, 0};
    Vec2 posResInfor3{-2, 0};
    Ref<Node> rectTransformRoot;
    RemoteFileSystem::FileService* fileService = nullptr;
    RemoteFileSystem::NavigationDownloadService* navigationDownloadService = nullptr;
    float startPosY = 20;
    float endPosY = -1.6f;
    bool isPlayAnimKey = false;
    // A download of the older kind is running for this entry.
    bool isDownloading = false;
    std::string _currentNameBundle;

    Ref<Node> root, imgLight, groupDownloading, groupQueue, updateBadge, restInfor, restInforGroup, keyRoot, starRoot,
        lockAnimRoot, imgIconLock, flipMask, focusTut;
    Ref<Image> imgHeader, imgBorder, imgHeaderProcess, imgBottom, iconRest, imgStar, processDownload;
    Ref<Text> txtRestName, txtRestIndex, txtTotalStars, txtTotalKeys, txtUpgradeMade, txtPercentDown, txtQueueAdded,
        txtUnlock;
    Ref<Button> btnUnlock, btnDownload, btnMain;
    Ref<Skeleton> lockAnim;
    Sprite headChoose, headNormal, headLock, borChoose, borNormal, borLock, headerProcessChoose, headerProcessNormal,
        spriteBottomChoose, spriteBottomNormal, iconDefault, iconDefaultLock;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    enum class Look { Choose, Normal, NotDownloaded, Lock };

    void SetupUi();
    void LeaveState(NaviItemState state);
    void EnterState(NaviItemState state);
    void ShowLockedState(Ref<Node> shown);
    void SubscribeToQueue();
    void LeadToChestOf(int restId);
    void SetLook(Look look);
    void SetShadowColor(const std::string& hex);
    void SetRootY(float y);
    void SetInforY(float y);
    bool IsHighlighted() const;
    bool IsListOpen() const;
    bool IsReadyToPlay() const;
    void LoadAvatarRest();
    // The steps of the older download: what the entry shows offline, once ready, and the download itself.
    void SettleOfflineDownload(bool ready);
    void SettleReadyDownload();
    void StartLegacyDownload(const std::string& key, const FileConfigure& bundle, Action onComplete, Action onError);
    void LoadAvatarLockRest();
    void LoadIcon(const std::string& address, Sprite NaviItem::* cached, const std::string& builtIn);
    void ShowPercent(float progress);

    NaviItemState state_ = NaviItemState::None;
    bool isLock_ = true;
};
