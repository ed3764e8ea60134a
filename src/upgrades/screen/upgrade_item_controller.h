/*
 * Declares one item's cell, which shows three configuration rows of that item: the level before
 * the stored one, the stored one and the next to buy. The tab calls Init with these rows and a
 * state and follows it with UpdateUI, both when it builds the grid and when it refreshes a cell
 * from the save. The tab later reads state, recommendItem and the three rows back to choose what
 * to select, recommend or offer.
 */
#pragma once

#include "data/config/upgrade_data.h"
#include "engine/engine.h"
#include "upgrades/screen/upgrade_state.h"
#include "upgrades/widgets/cost_item.h"

class UpgradeController;
class UpgradeEffectController;
class UpgradeRow;
class UpgradeTabController;

// One item cell in a tab of the older upgrade screen.
class UpgradeItemController : public Component {
    COMPONENT(UpgradeItemController, Component);

    // The closed box of a locked item stands here.
    static constexpr Vec2 lockBoxRect{-14, 20};

    // An AVAILABLE item whose level the restaurant cannot play yet is shown locked.
    void Init(const UpgradeData& prev, const UpgradeData& current, const UpgradeData& next,
              Ref<UpgradeController> screen, UPGRADE_STATE state, bool recommend, int levelCount,
              std::vector<UpgradeData> itemRows);
    // The tab passes a callback for an available item whose effect has not been seen, and records
    // it as seen from there.
    void UpdateUI(bool animate, Action callback = {});
    void OnLockState(bool animate);
    void OnAvailableState();
    void OnCountDownState();
    void OnFullState();
    void OnPlayUnlockAnimation(Action callback);
    void InitCost(int coins, int gems);
    void InitStars();
    void InitStarsMax();
    void OnPlayStarAnim();
    void StopStarAnim();
    void OnClickBtnItem();
    void OnSelectItem(bool animate, bool sound);
    void OnPlaySelectAnimation();
    void SetRecommend(bool shown);
    // Shows or hides the badge according to the stored flag; the overload with an argument lets
    // UpdateRecommend state the value itself.
    void SetRecommend() { SetRecommend(recommendItem); }
    void UpdateCoinsIcon();
    void PlayFullAnim();
    void HideFullAnim();
    void OnDeselect() {}
    void InitParent(Ref<UpgradeTabController> tab) { tabController = tab; }
    void EnableBtn();
    void DisableBtn();
    const std::vector<UpgradeData>& GetAllData() const { return allData; }
    void SetAllData(std::vector<UpgradeData> rows) { allData = std::move(rows); }

    // At the ends of the level range a neighbour is missing, so prevData or upgradeData then
    // repeats the row of currentData.
    UpgradeData prevData, currentData, upgradeData;
    std::vector<UpgradeData> allData;
    int indexMaxUpgrade = 3;
    // Can differ from the state handed to Init, so the tab reads this field when it decides what
    // can be bought.
    UPGRADE_STATE state = UPGRADE_STATE::AVAILABLE;
    bool recommendItem = false;
    Ref<UpgradeController> upgradeController;
    Ref<UpgradeTabController> tabController;
    Ref<UpgradeRow> upgradeRow;

    Ref<Image> imgItem, imgFull, imgLock, imgCoin, imgCostBar, imgRecommend;
    Ref<Text> txtCost;
    Ref<Node> starRoot;
    std::vector<Ref<Image>> imgStars;
    CostItem costCoin, costGem, costCoins, costGems;
    Ref<Button> btnUpgrade;
    Ref<Skeleton> animationUnlock;
    Ref<UpgradeEffectController> upgradeFullAnim;
    Tween sequence;
    bool playingStarAnim = false;
    bool playedFullAnim = false;

private:
    void ShowPicture(const UpgradeData& row);
    void ShowBuyable(const UpgradeData& picture, const UpgradeData& cost);
    int PriceBarSize() const;

    Tween select_, full_;
};
