#pragma once

#include "data/config/upgrade_data.h"
#include "engine/engine.h"
#include "upgrades/screen/upgrade_state.h"

class DataRestaurant;
struct ModelUpgradeData;
class UpgradeController;
class UpgradeItemController;
class UpgradeRow;

// One tab of the older upgrade screen: a scrolling grid of item cells in the rows and columns of the configuration.
// It is built on its first Init; later calls only select.
class UpgradeTabController : public Component {
    COMPONENT(UpgradeTabController, Component);

    void Init(const std::vector<UpgradeData>& rows, Ref<UpgradeController> screen);
    UPGRADE_STATE GetUpgradeState(const UpgradeData& current, const std::vector<UpgradeData>& itemRows,
                                  const ModelUpgradeData& record) const;
    // The tab's next upgrade by recommendation, or none.
    std::optional<UpgradeData> FindRecommendData() const;
    void UpdateRecommend();
    void OnUpgradeSuccess(const UpgradeData& row);
    void ForceUpdateItem(int itemId, bool isSelectedItem);
    // Some cell can be bought, with gems standing in for missing coins.
    bool IsUpgradeAvailable() const;
    // Every cell is at its top level; a tab without cells counts as full.
    bool IsFullUpgrade() const;
    void ScrollToRecommededItem(Ref<UpgradeItemController> cell);
    void showHighlight();
    void InitUpgradeRows(int highestRow);
    void InitScrollView(DataRestaurant& restaurant);
    Ref<UpgradeRow> CreateUpgradeRow();
    // Tells every other cell that it is no longer selected.
    void OnSelectItem(int itemId);
    void ForceRebuildScrollRect();
    const std::vector<Ref<UpgradeItemController>>& GetListUpgradeItemCtrl() const { return listUpgradeItemCtrl; }
    void SetListUpgradeItemCtrl(std::vector<Ref<UpgradeItemController>> cells) {
        listUpgradeItemCtrl = std::move(cells);
    }

    UpgradeTab upgradeType = UpgradeTab::Ingredient;
    Ref<ScrollView> scrollView;
    std::map<int, Ref<UpgradeRow>> upgradeRows;
    std::vector<UpgradeData> upgradeDatas;
    std::vector<int> listUniqueIds;
    std::vector<Ref<UpgradeItemController>> listUpgradeItemCtrl;
    bool initScrollView = false;
    Ref<UpgradeController> controller;
    DataRestaurant* dataRestaurant = nullptr;

private:
    struct Picked {
        UpgradeData previous, current, next;
        std::vector<UpgradeData> itemRows;
    };
    Picked PickRows(int itemId, int storedLevel) const;
    Ref<UpgradeItemController> FindCell(int itemId) const;
    Ref<UpgradeItemController> FindItemHightLight() const;
    void Select(Ref<UpgradeItemController> cell, bool animate, bool sound);
    void Reinit(Ref<UpgradeItemController> cell, bool withRecommend);
    int RowCount() const;
};
