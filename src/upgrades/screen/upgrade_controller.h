#pragma once

#include "data/config/upgrade_data.h"
#include "engine/engine.h"
#include "ui/popups/ui_pop_windows.h"
#include "upgrades/screen/upgrade_args.h"

class DataRestaurant;
class UIProgressBar;
class UpgradeBtnController;
class UpgradeDetailController;
class UpgradeItemController;
class UpgradeRow;
class UpgradeTabController;

namespace Vostrel {
class AtlasHub;
}

// The older upgrade screen: a tab of ingredients and one of machines, each a grid of cells, and a panel that shows and
// buys the selected item. The window template of the upgrade screen carries the newer one, so nothing opens this.
class UpgradeController : public UIPopWindows {
    COMPONENT(UpgradeController, UIPopWindows);

    // Nothing in the game opens it; the driver's `open` shows it.
    static constexpr const char* kTemplate = "Prefabs/UI/Map/Upgrade/UIUpgradeLegacy";

    // Held by the first of them that is live.
    static Ref<UpgradeController> Instance();
    // The upgrade feature's gate is reached; needs no window.
    static bool IsUnlockUpgrade();

    // Opens the item's tab and selects its cell.
    void AutoSelectItem(int itemId, bool playSound);
    void OpenUpgradeTab(UpgradeTab tab, bool chooseAvailableTab);
    void OnSelectItem(const UpgradeData& prev, const UpgradeData& current, const UpgradeData& next,
                      Ref<UpgradeItemController> cell);
    void UpdateDetailsController(const UpgradeData& prev, const UpgradeData& current, const UpgradeData& next,
                                 Ref<UpgradeItemController> cell);
    void OnUpgradeSuccess(const UpgradeData& row);
    void OnDeliveryClaimEvent(const UpgradeData& row);
    Ref<UpgradeRow> CreateUpgradeRow();
    Ref<UpgradeItemController> CreateUpgradeItem();
    Sprite GetSprite(const std::string& name) const;
    void SetActionOnClose(Action action) { closeCallBack = std::move(action); }
    int OrderInLayer() const override { return 5; }
    int FindMaxRow() const;
    // The next upgrade by recommendation over every row, or over one tab's.
    std::optional<UpgradeData> FindRecommendData() const;
    std::optional<UpgradeData> FindRecommendData(UpgradeTab tab) const;
    // The same order over the tab's unlocked rows, whatever has been bought.
    std::optional<UpgradeData> FindRecommenMax(UpgradeTab tab) const;
    Ref<UpgradeItemController> FindItemHightLight(UpgradeTab tab) const;
    void UpdateRecommend();
    void UpdateIngredientRedPoint();
    void UpdateMachineRedPoint();
    void UpdateRedDotAllTabs();
    void OnUpdateUpgradeProgress(bool animate);
    void DoCheckDeliveredItemLoop();
    void CheckDeliveredItem();
    void OnSelectItemTutorial(int itemId);
    void UpgradeItemTutorial();
    void ShowLockImg();
    void HideLockImg();
    void SetNativeSizeItem();
    void PlayBGSound();
    void StopBGSound();
    void ShowChararter(bool active);
    // Writes the grid as laid out back into a configuration file.
    void ExportJson();

    // A row qualifies when it is shown, recommended, not reached and unlocked; the lowest `recommend` wins, then the
    // first in file order.
    static std::optional<UpgradeData> LowestRecommended(int restId, const std::vector<UpgradeData>& rows,
                                                        bool requireNotReached);

    void OnShow() override;
    void OnClickBtnClose() override;
    void OnClickBtnOutSide() override;

    UpgradeArgs upgradeArgs;
    std::vector<UpgradeData> upgradeData;
    std::shared_ptr<Vostrel::AtlasHub> atlasHub;
    DataRestaurant* dataRestaurant = nullptr;
    int levelCanPlayInRes = 1;
    std::optional<UpgradeData> dataRecomend;
    std::vector<Ref<UpgradeItemController>> listUpgradeItemCtrl;
    Ref<UpgradeItemController> selectedItem;
    Action closeCallBack;

    Ref<UpgradeBtnController> btnIngredient, btnMachine;
    Ref<UpgradeTabController> upgradeIngredientTab, upgradeMachineTab;
    Ref<UpgradeDetailController> upgradeDetailController;
    Ref<Node> selectAnimation;
    Ref<ScrollView> scrollItem;
    Ref<Node> upgradeRow;
    Ref<Node> upgradeItem;
    Ref<UIProgressBar> progressBar;
    Ref<Text> txtProgressAmount, txtTitle;
    Ref<Node> fixRoot, lockImg, gameplayUpgradeChar;
    Sprite spriteBoxLock, spriteStarFull, spriteStarEmpty, spriteBtnGreen, spriteBtnGreyout, spriteBtnFull;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Ref<UpgradeTabController> TabOf(int tab) const;
    void OpenAvailableTab();
    void AfterClose();

    RoutineHandle deliveryCheck_;
    Tween fill_;
    bool closing_ = false;
};
