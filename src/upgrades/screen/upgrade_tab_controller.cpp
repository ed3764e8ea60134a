/*
 * Builds one tab of item cells from configuration rows and the restaurant's save, and keeps them
 * in step after purchases. Init filters the rows, creates the row containers and then one cell per
 * item; PickRows and GetUpgradeState turn the stored level into what a cell shows. After a
 * purchase Reinit refreshes the cell from the save, and UpdateRecommend hands out the
 * recommendation mark again. A cell gets that mark only if its tab's recommendation has the same
 * number as the screen-wide one in controller->dataRecomend. Init must come before the methods
 * that reach through controller or dataRestaurant, which are null until then.
 */
#include "upgrades/screen/upgrade_tab_controller.h"

#include "data/config/game_config_manager.h"
#include "data/config/table_global.h"
#include "data/currency/data_currency.h"
#include "data/records/data_upgrade.h"
#include "data/save/data_manager.h"
#include "data/save/data_restaurant.h"
#include "kitchen/upgrades/restaurant_upgrade_manager.h"
#include "ui/facade/ui_utils.h"
#include "upgrades/rules/upgrade_utils.h"
#include "upgrades/screen/ui_upgrade.h"
#include "upgrades/screen/upgrade_controller.h"
#include "upgrades/screen/upgrade_item_controller.h"
#include "upgrades/widgets/upgrade_row.h"

COMPONENT_FIELDS(UpgradeTabController, upgradeType, scrollView);

namespace {

constexpr float kFullEffectSeconds = 1.2f;
constexpr float kAutoRecommendSeconds = 0.5f;

// Does nothing while there is no RestaurantUpgradeManager, so ForceUpdateItem can call it without
// a check.
void QueueForPlay(int restId, const std::string& configName) {
    if (const auto play = Gameplay::RestaurantUpgradeManager::Instance()) play->UpgradeItem(restId, configName);
}

}  // namespace

int UpgradeTabController::RowCount() const {
    return static_cast<int>(upgradeRows.size());
}

UPGRADE_STATE UpgradeTabController::GetUpgradeState(const UpgradeData& current,
                                                    const std::vector<UpgradeData>& itemRows,
                                                    const ModelUpgradeData& record) const {
    return UIUpgrade::GetUpgradeState(dataRestaurant->Id, current, static_cast<int>(itemRows.size()), record);
}

std::optional<UpgradeData> UpgradeTabController::FindRecommendData() const {
    return UpgradeController::LowestRecommended(dataRestaurant->Id, upgradeDatas, true);
}

// Finds the rows around the stored level by their level value, not by position, so the order of
// the configuration does not matter. With levels 1 to 3, stored level 1 gives previous 1, current
// 1, next 2; stored level 3 gives previous 2, current 3, next 3. Levels are expected to run from 1
// without gaps, because the row count serves as the top level.
UpgradeTabController::Picked UpgradeTabController::PickRows(int itemId, int storedLevel) const {
    Picked picked;
    std::ranges::copy_if(upgradeDatas, std::back_inserter(picked.itemRows),
                         [&](const UpgradeData& row) { return row.id == itemId; });
    const auto atLevel = [&](int level) -> const UpgradeData* {
        const auto found = std::ranges::find(picked.itemRows, level, &UpgradeData::level);
        return found == picked.itemRows.end() ? nullptr : &*found;
    };
    const UpgradeData* current = atLevel(storedLevel);
    // There is nothing to fall back on here: a stored level without a visible row, such as 0 when
    // levels start at 1, stops the caller.
    if (!current) throw Error(Format("item {0} has no row of level {1}", itemId, storedLevel));
    picked.current = *current;
    const UpgradeData* previous = storedLevel >= 2 ? atLevel(storedLevel - 1) : current;
    picked.previous = previous ? *previous : *current;
    // The cap keeps an item at its top level on its own row, so next equals current there.
    const UpgradeData* next = atLevel(std::min(storedLevel + 1, static_cast<int>(picked.itemRows.size())));
    picked.next = next ? *next : *current;
    return picked;
}

// --- Building ---

void UpgradeTabController::Init(const std::vector<UpgradeData>& rows, Ref<UpgradeController> screen) {
    // The tab is already built, so the rows passed in are ignored. The marked cell is selected
    // without animation or sound, and showHighlight chooses one when no cell is marked.
    if (initScrollView) {
        const auto marked = std::ranges::find_if(listUpgradeItemCtrl, &UpgradeItemController::recommendItem);
        if (marked == listUpgradeItemCtrl.end()) return showHighlight();
        Select(*marked, false, false);
        return ScrollToRecommededItem(*marked);
    }
    Log::Error("no initScrollView");
    controller = screen;
    dataRestaurant = DataManager::GetDataRes(screen->upgradeArgs.mapId);
    int highestRow = 0;
    for (const UpgradeData& row : rows) {
        // Hidden rows are dropped before anything is counted, so they add neither a cell nor a
        // level to an item.
        if (row.tab != static_cast<int>(upgradeType) || row.hide == 1) continue;
        upgradeDatas.push_back(row);
        // Several rows share an id, one for each level. Keeping the first occurrence gives one
        // cell per item, in configuration order.
        if (!Contains(listUniqueIds, row.id)) listUniqueIds.push_back(row.id);
        highestRow = std::max(highestRow, row.row);
    }
    // Leaves initScrollView false, so a later Init with rows for this tab can still build it.
    if (upgradeDatas.empty()) return;
    initScrollView = true;
    InitUpgradeRows(highestRow);
    InitScrollView(*dataRestaurant);
    showHighlight();
}

void UpgradeTabController::InitUpgradeRows(int highestRow) {
    // Counts from 0 up to and including the highest row, gaps too, so that upgradeRows.at in
    // InitScrollView finds a container for each of these numbers.
    for (int number = 0; number <= highestRow; ++number) {
        const Ref<UpgradeRow> row = CreateUpgradeRow();
        row->id = number;
        upgradeRows[number] = row;
    }
}

Ref<UpgradeRow> UpgradeTabController::CreateUpgradeRow() {
    const Ref<Node> row = Instantiate(*controller->upgradeRow, scrollView->content);
    UIUtils::Reset(row);
    row->SetActive(true);
    return row->GetComponent<UpgradeRow>();
}

// Needs upgradeRows filled beforehand. Creates the cells, then selects one with sound but no
// animation.
void UpgradeTabController::InitScrollView(DataRestaurant& restaurant) {
    const std::optional<UpgradeData> recommended = FindRecommendData();
    const std::optional<UpgradeData>& screenWide = controller->dataRecomend;
    int markedIndex = 0;
    for (const int itemId : listUniqueIds) {
        const ModelUpgradeData record = restaurant.dataUpgrade->GetUpgradeData(itemId);
        const Picked picked = PickRows(itemId, record.lvl);
        const UPGRADE_STATE state = GetUpgradeState(picked.current, picked.itemRows, record);
        const bool marked =
            recommended && recommended->id == itemId && screenWide && recommended->recommend == screenWide->recommend;
        // Taken before the cell is appended, so the current size is the index this cell will get.
        if (marked) markedIndex = static_cast<int>(listUpgradeItemCtrl.size());

        const Ref<UpgradeItemController> cell = controller->CreateUpgradeItem();
        const Ref<UpgradeRow> container = upgradeRows.at(picked.current.row);
        cell->node().SetParent(Ref<Node>(&container->node()));
        UIUtils::Reset(Ref<Node>(&cell->node()));
        cell->node().SetSiblingIndex(picked.current.col);
        cell->upgradeRow = container;
        cell->Init(picked.previous, picked.current, picked.next, controller, state, marked,
                   static_cast<int>(picked.itemRows.size()), picked.itemRows);
        cell->InitParent(this);
        cell->UpdateCoinsIcon();
        listUpgradeItemCtrl.push_back(cell);
        // The screen keeps its own list of cells next to the tab's, so a new cell has to enter
        // both.
        controller->listUpgradeItemCtrl.push_back(cell);

        // Asks the cell for its state instead of using the local one, because Init shows an
        // AVAILABLE item as locked when its level cannot be played yet. Such an item takes the
        // plain path here and its eff stays untouched, so the animated update is still to come
        // once it really is available.
        if (cell->state != UPGRADE_STATE::AVAILABLE || record.eff != 0) {
            cell->UpdateUI(false);
            cell->SetRecommend();
            if (controller->upgradeArgs.playFullEffect && !cell->playedFullAnim) {
                cell->PlayFullAnim();
                UIUtils::DelayCall(kFullEffectSeconds, Bind([cell] {
                                       if (cell) cell->HideFullAnim();
                                   }))
                    .SetTarget(cell);
            }
            continue;
        }
        const int restId = restaurant.Id;
        // An available item with eff 0 gets the animated update once. The callback then stores eff
        // = 1, which sends the next build down the plain path above. It captures ids and fetches
        // the record afresh, so it neither relies on the tab nor overwrites the record with the
        // copy read before the animation.
        cell->UpdateUI(true, Bind([cell, restId, itemId] {
                           DataUpgrade& store = *DataManager::GetDataRes(restId)->dataUpgrade;
                           ModelUpgradeData seen = store.GetUpgradeData(itemId);
                           seen.eff = 1;
                           store.SetData(seen);
                           if (cell) cell->SetRecommend();
                       }));
    }
    if (listUpgradeItemCtrl.empty()) return;
    if (recommended) {
        // If the tab has a recommendation but the screen-wide one has another number, no cell was
        // marked and markedIndex is still 0, so the first cell is selected.
        const Ref<UpgradeItemController> cell = listUpgradeItemCtrl[markedIndex];
        Select(cell, false, true);
        ScrollToRecommededItem(cell);
    } else {
        Select(listUpgradeItemCtrl.front(), false, true);
        scrollView->SetVerticalPosition(1);
    }
}

// --- Choosing a cell ---

void UpgradeTabController::Select(Ref<UpgradeItemController> cell, bool animate, bool sound) {
    if (cell) cell->OnSelectItem(animate, sound);
}

void UpgradeTabController::OnSelectItem(int itemId) {
    for (const Ref<UpgradeItemController>& cell : listUpgradeItemCtrl) {
        if (cell->currentData.id != itemId) cell->OnDeselect();
    }
}

// Tries in turn the marked cell, the screen's choice for a completed tab, the lowest
// recommendation number among open cells, and finally the first cell. The result is null only for
// a tab without cells.
Ref<UpgradeItemController> UpgradeTabController::FindItemHightLight() const {
    if (listUpgradeItemCtrl.empty()) return nullptr;
    const auto marked = std::ranges::find_if(listUpgradeItemCtrl, &UpgradeItemController::recommendItem);
    if (marked != listUpgradeItemCtrl.end()) return *marked;
    if (IsFullUpgrade()) {
        const auto top = controller->FindRecommenMax(upgradeType);
        if (top) {
            if (const Ref<UpgradeItemController> cell = FindCell(top->id)) return cell;
        }
    }
    Ref<UpgradeItemController> best;
    int lowest = 100;
    for (const Ref<UpgradeItemController>& cell : listUpgradeItemCtrl) {
        int recommend = 0;
        // An available cell is ranked by the level it offers next, while one counting down is
        // ranked by its current row. Cells in other states are passed over.
        if (cell->state == UPGRADE_STATE::AVAILABLE)
            recommend = cell->upgradeData.recommend;
        else if (cell->state == UPGRADE_STATE::COUNT_DOWN)
            recommend = cell->currentData.recommend;
        else
            continue;
        // Only numbers 1 to 99 take part. Since an equal number does not replace the best so far,
        // the earlier cell wins a tie: numbers 7, 3, 3 pick the second cell.
        if (recommend < 1 || recommend > 99 || recommend >= lowest) continue;
        lowest = recommend;
        best = cell;
    }
    return best ? best : listUpgradeItemCtrl.front();
}

void UpgradeTabController::showHighlight() {
    const Ref<UpgradeItemController> cell = FindItemHightLight();
    if (!cell) return;
    Select(cell, false, false);
    ScrollToRecommededItem(cell);
}

// The list jumps to its top or its bottom, whichever half the cell's row lies in.
void UpgradeTabController::ScrollToRecommededItem(Ref<UpgradeItemController> cell) {
    if (!cell || RowCount() == 0) return;
    // Both operands are converted because integer division would give 0 for every row but the
    // first. With 4 rows, row 1 gives 0.75 and rounds to 1, the top; row 3 gives 0.25 and rounds
    // to 0, the bottom.
    const float share = static_cast<float>(RowCount() - cell->currentData.row) / static_cast<float>(RowCount());
    scrollView->SetVerticalPosition(static_cast<float>(RoundToInt(share)));
}

void UpgradeTabController::ForceRebuildScrollRect() {
    Layout::Rebuild(*scrollView->content);
}

// --- What can be bought ---

bool UpgradeTabController::IsUpgradeAvailable() const {
    if (listUpgradeItemCtrl.empty() || !dataRestaurant) return false;
    const int restId = dataRestaurant->Id;
    const int coins = dataRestaurant->Coins();
    const int gems = DataManager::GetDataCurrency()->Gems();
    // Looks at the state and next row held by the cells, not at the save, so the answer is only as
    // fresh as their last Init.
    return std::ranges::any_of(listUpgradeItemCtrl, [&](const Ref<UpgradeItemController>& cell) {
        if (cell->state != UPGRADE_STATE::AVAILABLE) return false;
        return coins >= cell->upgradeData.costCoin || gems >= UpgradeUtils::GetTotalGemPrice(restId, cell->upgradeData);
    });
}

bool UpgradeTabController::IsFullUpgrade() const {
    return std::ranges::all_of(
        listUpgradeItemCtrl, [](const Ref<UpgradeItemController>& cell) { return cell->state == UPGRADE_STATE::FULL; });
}

// --- After a purchase or a claim ---

Ref<UpgradeItemController> UpgradeTabController::FindCell(int itemId) const {
    const auto found = std::ranges::find_if(
        listUpgradeItemCtrl, [&](const Ref<UpgradeItemController>& cell) { return cell->currentData.id == itemId; });
    return found == listUpgradeItemCtrl.end() ? nullptr : *found;
}

// Reads the level back from the save, so the purchase or claim must be stored before this is
// called. With withRecommend false the cell is initialised as not recommended, whatever mark it
// had.
void UpgradeTabController::Reinit(Ref<UpgradeItemController> cell, bool withRecommend) {
    const ModelUpgradeData record = dataRestaurant->dataUpgrade->GetUpgradeData(cell->currentData.id);
    const Picked picked = PickRows(cell->currentData.id, record.lvl);
    cell->Init(picked.previous, picked.current, picked.next, controller,
               GetUpgradeState(picked.current, picked.itemRows, record), withRecommend && cell->recommendItem,
               static_cast<int>(picked.itemRows.size()), picked.itemRows);
    cell->UpdateUI(false);
}

void UpgradeTabController::OnUpgradeSuccess(const UpgradeData& row) {
    const Ref<UpgradeItemController> cell = FindCell(row.id);
    if (!cell) return;
    Reinit(cell, false);
    // Comes after Reinit, which may have moved the cell's three rows on by a level; the details
    // panel would otherwise get the old ones.
    controller->UpdateDetailsController(cell->prevData, cell->currentData, cell->upgradeData, cell);
    UpdateRecommend();
    const Ref<UpgradeTabController> other =
        upgradeType == UpgradeTab::Machine ? controller->upgradeIngredientTab : controller->upgradeMachineTab;
    // The screen-wide recommendation may have moved to or from the other tab, so its marks are
    // worked out again too. A tab not yet built is skipped, as its controller may still be null.
    if (other && other->initScrollView) other->UpdateRecommend();
    controller->UpdateRedDotAllTabs();
    if (!Gameplay::RestaurantUpgradeManager::Instance()) return;
    QueueForPlay(dataRestaurant->Id, row.configName);
    for (const int target : row.targetIds) {
        // An id can occur once per level, and the first row found supplies the configName. Targets
        // are looked up in the screen's full list because they may belong to the other tab; an
        // unknown id is skipped.
        const auto first = std::ranges::find(controller->upgradeData, target, &UpgradeData::id);
        if (first != controller->upgradeData.end()) QueueForPlay(dataRestaurant->Id, first->configName);
    }
}

// Refreshes a single cell from the save without working out recommendations again. The details
// panel is updated only if it is showing this item.
void UpgradeTabController::ForceUpdateItem(int itemId, bool isSelectedItem) {
    const Ref<UpgradeItemController> cell = FindCell(itemId);
    if (!cell) return;
    Reinit(cell, false);
    if (isSelectedItem) controller->UpdateDetailsController(cell->prevData, cell->currentData, cell->upgradeData, cell);
    QueueForPlay(dataRestaurant->Id, cell->currentData.configName);
}

void UpgradeTabController::UpdateRecommend() {
    // Must be stored first: screenWide below refers to this same field, and the loop compares
    // against it.
    controller->dataRecomend = controller->FindRecommendData();
    const std::optional<UpgradeData> recommended = FindRecommendData();
    const std::optional<UpgradeData>& screenWide = controller->dataRecomend;
    Ref<UpgradeItemController> marked;
    for (const Ref<UpgradeItemController>& cell : listUpgradeItemCtrl) {
        const bool mark = recommended && recommended->id == cell->currentData.id && screenWide &&
                          recommended->recommend == screenWide->recommend;
        cell->recommendItem = mark;
        cell->SetRecommend(mark);
        if (mark) marked = cell;
    }
    // The marks are up to date by now; the setting only decides whether the tab also moves the
    // selection to the marked cell.
    if (!marked || GameConfigManager::Instance()->tableGlobal->auto_recommend_upgrade == 0) return;
    UIUtils::DelayCall(kAutoRecommendSeconds, Bind([this, marked] {
                           // The cell is tested again because it may have gone during the
                           // half-second delay.
                           if (!marked) return;
                           marked->SetRecommend(true);
                           Select(marked, true, true);
                           ScrollToRecommededItem(marked);
                       }))
        .SetTarget(this);
}
