#pragma once

#include "engine/core/fresh_start.h"
#include "ui/popups/ui_pop_windows.h"

class NaviItem;

// The list of restaurants, where they are unlocked and downloaded. `indexRest` is a position on the map, from 1.
// Openers scroll, highlight and animate it once it has loaded, and press an entry's button once it has popped in.
class UINavigation : public UIPopWindows {
    COMPONENT(UINavigation, UIPopWindows);

    // The window while it is enabled.
    static Ref<UINavigation> Instance() { return instance; }

    void OnShow() override;
    void OnClickBtnClose() override;
    void ClosePopup() { Base::OnClickBtnClose(); }

    void ScrollToIndex(int indexRest, bool hightLightItem);
    void ScrollToRest(int restId);
    void ForceHightLightItem(int mapId);
    void SetHightLightMapId(int mapId) { mapIdHightLight = mapId; }
    void AddFocusToItem(int indexRest);
    Ref<NaviItem> GetNaviItemByIndexRest(int indexRest) const;

    // Plays the padlock of the restaurant set by `SetMapIdPlayAnim`. With nothing to play, `completeAction` never runs.
    void PlayAnimKeyUnLockRest(Action completeAction);
    static void SetMapIdPlayAnim(int mapIdPlayUnLock) { mapIdPlayAnimUnLock = mapIdPlayUnLock; }
    static void ResetMapIdPlayAnim() { mapIdPlayAnimUnLock = -1; }

    // Each presses the entry's unlock, which also queues its download; they differ in what they remember.
    void Download(int indexRest, bool isDownload);
    void Download3(int indexRest);
    void DownloadRestaurant(int indexRest);
    void ClickTutDownloadRest();
    void OpenToMapRestIndex(int indexRest);
    void AutoDownloadRes();

    void OnClickBtnTotalKeys();
    void OnClickBtnTotalStars();
    void ShowDownloadingPopup();
    void HideDownloadingPopup();
    void ShowTouchBlock();
    void HideTouchBlock();
    void OnNetworkChanged(int status);
    // The older downloads call these; the queue needs neither.
    void CheckDownloadQueue() {}
    void SetMaskUnlockRest(bool /*active*/) {}
    void InitOrReloadScrollView();

    // While a guided tutorial runs, a refused unlock says nothing.
    static bool IsTutorialCurrent();
    // "37" for 37.9, "0.4" for 0.43.
    static std::string PercentageText(float percent);

    static inline int mapIdPlayAnimUnLock = 0;
    static inline int mapIdPlayAnimKey = 0;

    int itemCountPerRow = 5;
    int totalRest = 1;
    int rowCountNeedInit = 1;
    float itemScale = 1;
    int mapIdHightLight = 1;
    std::vector<Ref<NaviItem>> lstItemNavi;
    Ref<NaviItem> currentNaviItem;
    Ref<NaviItem> itemTutorial;
    std::pair<int, int> currentTotalStars;
    std::pair<int, int> currentTotalKeys;
    bool showPercentageKey = false;
    bool showPercentageStar = false;
    bool showDownloadingPopup = false;
    bool isInitScrollView = false;

    Ref<Node> header, touchBlock, naviItemTemplate, comingSoonTemplate;
    Ref<Text> txtTotalStar, txtTotalKey, txtTotalUpgrade;
    Ref<Button> btnTotalStars, btnKeys;
    Ref<Grid> gridView;
    Ref<ScrollView> scrollRect;
    Ref<Scrollbar> scrollbar;
    Ref<RecycledList> scrollNavi;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void CaculateRowAndItemScale();
    void BuildCells();
    void ShowTotals();
    void BuildRow(int row);
    Ref<NaviItem> RememberForTutorial(Ref<NaviItem> item);

    static inline Ref<UINavigation> instance;
    static inline const engine::FreshStart::Keep atLaunch{mapIdPlayAnimUnLock, mapIdPlayAnimKey, instance};
    Vec2 cellSize_, spacing_;
    bool isGridSized_ = false;
};
