/*
 * Builds the restaurant list each time the window is shown and lets openers scroll to, highlight,
 * animate and press its entries. OnShow sizes the grid, then clones an entry per row of the map's
 * list plus one coming-soon cell, then writes the totals. The entry points look entries up by map
 * position, so they find nothing until the cells exist. Closing acts on the entry remembered as
 * current, while a tutorial step presses one remembered separately.
 */
#include "progression/navigation/ui_navigation.h"

#include "data/rules/game_utils.h"
#include "foundation/diagnostics/developer_seam.h"
#include "level/play/gameplay_manager.h"
#include "progression/navigation/navi_item.h"
#include "progression/navigation/navi_item_row.h"
#include "progression/rules/api_item_map_support.h"
#include "server/network/internet_manager.h"
#include "ui/guide/get_world_pos.h"
#include "ui/guide/tutorial_map_view.h"
#include "ui/popups/popup_manager.h"

using Map = APIItemMapSupport;

COMPONENT_FIELDS(UINavigation, itemCountPerRow, header, touchBlock, naviItemTemplate, comingSoonTemplate, txtTotalStar,
                 txtTotalKey, txtTotalUpgrade, btnTotalStars, btnKeys, gridView, scrollRect, Optional(scrollbar),
                 Optional(scrollNavi));

namespace {

constexpr float kTabletHeaderScale = 0.8f;
constexpr float kTabletScrollbarX = -20;
// After scaling, the columns stand this much closer.
constexpr float kSpacingTrim = 10;

}  // namespace

bool UINavigation::IsTutorialCurrent() {
    TutorialMapView* const tutorials = TutorialMapView::Find();
    return tutorials && tutorials->CheckHasCurrentTutorial();
}

void UINavigation::OnEnable() {
    instance = this;
    Base::OnEnable();
}

void UINavigation::OnDisable() {
    // When another window was enabled before this one is disabled, the shared pointer already
    // names that one and must stay.
    if (instance.Get() == this) instance = nullptr;
    Base::OnDisable();
}

void UINavigation::Start() {
    Base::Start();
    btnKeys->onClick.Add(this, &UINavigation::OnClickBtnTotalKeys);
    btnTotalStars->onClick.Add(this, &UINavigation::OnClickBtnTotalStars);
    InternetManager::onNetWorkStateEvent.Add(
        this, [this](InternetReachabilityVerifier::Status status) { OnNetworkChanged(static_cast<int>(status)); });
}

void UINavigation::OnShow() {
    Base::OnShow();
    // Stretching over the parent comes before the sizing below, which derives its scale from this
    // node's width.
    node().SetAnchors({0, 0}, {1, 1});
    node().SetPivot({0.5f, 0.5f});
    node().SetSizeDelta({0, 0});
    node().SetAnchoredPosition({0, 0});
    CaculateRowAndItemScale();
    mapIdHightLight = Gameplay::GameplayManager::CurrentRestaurant;
    naviItemTemplate->SetActive(false);
    comingSoonTemplate->SetActive(false);
    BuildCells();
    if (DeveloperSeam::DesignerDownloadWaits()) Invoke("AutoDownloadRes", 1, [this] { AutoDownloadRes(); });
    touchBlock->SetActive(false);
    ShowTotals();
    if (GameUtils::IsScreenIpad()) {
        header->SetLocalScale(kTabletHeaderScale);
        if (scrollbar)
            scrollbar->node().SetAnchoredPosition({kTabletScrollbarX, scrollbar->node().AnchoredPosition().y});
    }
}

// The cells fill the window's width, whatever the screen's shape.
void UINavigation::CaculateRowAndItemScale() {
    totalRest = Map::GetNumRestaurant();
    // Rounds up, with one more cell for coming soon: 12 restaurants in 5 columns give (12 + 1 + 4)
    // / 5 = 3 rows, and 15 give 4, the last holding coming soon alone.
    rowCountNeedInit = (totalRest + 1 + itemCountPerRow - 1) / itemCountPerRow;
    gridView->columns = itemCountPerRow;
    // The unscaled cell and gap are kept from the first showing. Scaling the grid's own values
    // again on each showing would multiply one scale by the next.
    if (!isGridSized_) {
        cellSize_ = gridView->cell;
        spacing_ = gridView->gap;
        isGridSized_ = true;
    }
    const float columns = static_cast<float>(itemCountPerRow);
    const float width =
        cellSize_.x * columns + spacing_.x * (columns - 1) + gridView->padding.left + gridView->padding.right;
    Layout::Rebuild(node());
    // Five cells 200 wide with gaps of 20 and no padding need 1080, so a node 2160 wide gives a
    // scale of 2, cells of 400 and horizontal gaps of 2 * 20 - 10 = 30.
    itemScale = node().Size().x / width;
    gridView->cell = cellSize_ * itemScale;
    gridView->gap = {spacing_.x * itemScale - kSpacingTrim, spacing_.y * itemScale};
}

// A window shown again starts from an empty grid.
void UINavigation::BuildCells() {
    for (const Ref<Node>& child : gridView->node().Children()) {
        // Both templates are children of the grid and must survive, since later cells are cloned
        // from them.
        if (child != naviItemTemplate && child != comingSoonTemplate) DestroyNow(child);
    }
    lstItemNavi.clear();
    const std::vector<ItemMapConfigure>& rows = Map::ListItemMap;
    for (int index = 0; index < Count(rows); ++index) {
        const Ref<Node> cell = Instantiate(naviItemTemplate, gridView->node());
        // Named after its restaurant, so that a script can tell the entries apart.
        cell->SetName(Format("Restaurant{}", rows[index].id_map));
        cell->SetLocalScale(1);
        cell->SetActive(true);
        const Ref<NaviItem> item = cell->GetComponent<NaviItem>();
        lstItemNavi.push_back(item);
        item->InitData(index, rows[index]);
    }
    const Ref<Node> soon = Instantiate(comingSoonTemplate, gridView->node());
    soon->SetLocalScale(1);
    soon->SetActive(true);
    Layout::Rebuild(node());
}

void UINavigation::ShowTotals() {
    const float upgraded = Map::CalculateUpgradePercentageAllRest();
    currentTotalStars = Map::CountAllStarByRest();
    currentTotalKeys = Map::CountAllKeyByRest();
    showPercentageKey = showPercentageStar = false;
    txtTotalStar->SetText(Format("{0}/{1}", currentTotalStars.first, currentTotalStars.second));
    txtTotalKey->SetText(Format("{0}/{1}", currentTotalKeys.first, currentTotalKeys.second));
    txtTotalUpgrade->SetText(PercentageText(upgraded * 100));
}

std::string UINavigation::PercentageText(float percent) {
    // Truncates from 1 up, so 99.9 reads 99% and a nearly full total does not show as 100%. Below
    // 1, a decimal keeps progress such as 0.4 visible.
    const std::string number = percent >= 1 ? std::to_string(static_cast<int>(percent)) : Strings::Rounded(percent, 1);
    return number + "%";
}

void UINavigation::OnClickBtnTotalKeys() {
    showPercentageKey = !showPercentageKey;
    const auto [collected, required] = currentTotalKeys;
    // The float factor keeps the division from truncating: 45 of 60 gives 75. A requirement of 0
    // shows as zero percent instead of dividing by it.
    txtTotalKey->SetText(showPercentageKey ? PercentageText(required == 0 ? 0 : 100.f * collected / required)
                                           : Format("{0}/{1}", collected, required));
}

void UINavigation::OnClickBtnTotalStars() {
    showPercentageStar = !showPercentageStar;
    const auto [earned, possible] = currentTotalStars;
    txtTotalStar->SetText(showPercentageStar ? PercentageText(possible == 0 ? 0 : 100.f * earned / possible)
                                             : Format("{0}/{1}", earned, possible));
}

// --- Entry points ---

Ref<NaviItem> UINavigation::GetNaviItemByIndexRest(int indexRest) const {
    for (const Ref<NaviItem>& item : lstItemNavi) {
        if (item && item->indexRest == indexRest) return item;
    }
    return nullptr;
}

// Counts the grid's children from its first, the hidden templates included; past the list's ends the view's own
// edges bring it back.
void UINavigation::ScrollToIndex(int indexRest, bool hightLightItem) {
    constexpr int kRowDivisor = 5;
    const Ref<NaviItem> item = GetNaviItemByIndexRest(indexRest);
    if (!item) return;
    Layout::Rebuild(node());
    const Ref<Node> content = gridView->node();
    const int k = IndexOf(content->Children(), Ref<Node>(&item->node())) - 1;
    // With five columns this rounds up: k = 7 gives 1 + 1 = 2 rows, and k = 10 also gives 2. The
    // content then moves by (2 - 1.5), half a row height.
    const int rows = k / kRowDivisor + (k % itemCountPerRow > 0 ? 1 : 0);
    const float rowHeight = gridView->cell.y + gridView->gap.y;
    content->SetAnchoredPosition({content->AnchoredPosition().x, (static_cast<float>(rows) - 1.5f) * rowHeight});
    scrollRect->StopMovement();
    if (!hightLightItem) return;
    // The id is stored before either entry refreshes. The current restaurant's entry is refreshed
    // as well, twice when it is also the target.
    mapIdHightLight = item->idRest;
    item->UpdateLayoutItem();
    currentNaviItem = item;
    if (const Ref<NaviItem> current =
            GetNaviItemByIndexRest(Map::GetIndexResById(Gameplay::GameplayManager::CurrentRestaurant))) {
        current->UpdateLayoutItem();
    }
}

void UINavigation::ScrollToRest(int restId) {
    ScrollToIndex(Map::GetIndexResById(restId), false);
}

// Unlike ScrollToIndex, this neither moves the list nor changes currentNaviItem, so closing the
// window acts on the same entry as before.
void UINavigation::ForceHightLightItem(int mapId) {
    mapIdHightLight = mapId;
    const int current = Map::GetIndexResById(Gameplay::GameplayManager::CurrentRestaurant);
    if (const Ref<NaviItem> item = GetNaviItemByIndexRest(current)) item->UpdateLayoutItem();
    if (const Ref<NaviItem> item = GetNaviItemByIndexRest(Map::GetIndexResById(mapId))) item->UpdateLayoutItem();
}

void UINavigation::AddFocusToItem(int indexRest) {
    const Ref<NaviItem> item = GetNaviItemByIndexRest(indexRest);
    if (!item) return;
    item->focusTut->GetOrAddComponent<GetWorldPos>()->ConfigureName = "navi_item";
}

void UINavigation::PlayAnimKeyUnLockRest(Action completeAction) {
    const int position = Map::GetIndexResById(mapIdPlayAnimUnLock);
    // Positions below 2 are skipped, which leaves out the first restaurant. The touch block is
    // then not raised either.
    const Ref<NaviItem> item = position < 2 ? nullptr : GetNaviItemByIndexRest(position);
    if (!item) return;
    ShowTouchBlock();
    item->PlayAnimUnLock(Bind([this, completeAction] {
        // The id is cleared and touches return before completeAction runs, so an id that the
        // action sets for a next animation is not wiped.
        ResetMapIdPlayAnim();
        HideTouchBlock();
        if (completeAction) completeAction();
    }));
}

Ref<NaviItem> UINavigation::RememberForTutorial(Ref<NaviItem> item) {
    if (item && IsTutorialCurrent()) itemTutorial = item;
    return item;
}

void UINavigation::Download(int indexRest, bool isDownload) {
    const Ref<NaviItem> item = GetNaviItemByIndexRest(indexRest);
    if (!isDownload || !item) return;
    item->OnClickUnlockRestaurant();
    RememberForTutorial(item);
}

void UINavigation::Download3(int indexRest) {
    // Assigned before the test, so an unknown position also clears the current entry, and closing
    // the window then skips its OpenNewestMapOK call.
    currentNaviItem = GetNaviItemByIndexRest(indexRest);
    if (!currentNaviItem) return;
    currentNaviItem->OnClickUnlockRestaurant();
    RememberForTutorial(currentNaviItem);
}

void UINavigation::DownloadRestaurant(int indexRest) {
    Download3(indexRest);
}

void UINavigation::ClickTutDownloadRest() {
    if (itemTutorial) itemTutorial->OnClickBtnNavi();
}

void UINavigation::OpenToMapRestIndex(int indexRest) {
    ScrollToIndex(indexRest, false);
    if (const Ref<NaviItem> item = GetNaviItemByIndexRest(indexRest)) item->OnClickBtnNavi();
}

void UINavigation::AutoDownloadRes() {
    // The request is dropped first, yet the chosen restaurant is read afterwards, so forgetting
    // must leave that choice in place.
    DeveloperSeam::ForgetDesignerDownload();
    const int position = Map::GetIndexResById(DeveloperSeam::ChosenRestaurant());
    ScrollToIndex(position, false);
    if (const Ref<NaviItem> item = GetNaviItemByIndexRest(position)) item->OnClickDownloadRestaurant();
}

void UINavigation::OnClickBtnClose() {
    // ClosePopup goes straight to the base and skips this step.
    if (currentNaviItem) currentNaviItem->OpenNewestMapOK();
    Base::OnClickBtnClose();
}

void UINavigation::ShowDownloadingPopup() {
    // The flag lets only the first call open the popup until HideDownloadingPopup clears it.
    if (std::exchange(showDownloadingPopup, true)) return;
    PopupManager::Open(UIConstants::UIRestDownloading);
}

void UINavigation::HideDownloadingPopup() {
    showDownloadingPopup = false;
    PopupManager::Instance()->DestroyUIPopup(UIConstants::UIRestDownloading);
}

void UINavigation::ShowTouchBlock() {
    touchBlock->SetActive(true);
}

void UINavigation::HideTouchBlock() {
    touchBlock->SetActive(false);
}

void UINavigation::OnNetworkChanged(int status) {
    Log::Error("OnNetworkChanged : " + EnumName(static_cast<InternetReachabilityVerifier::Status>(status)));
}

// The same cells as rows of a recycled list, for a template that has one.
void UINavigation::InitOrReloadScrollView() {
    if (!scrollNavi) return;
    // The row count comes from the sizing done in OnShow, so this belongs after it. The row
    // builder is passed once; later calls refill with the new count.
    if (!std::exchange(isInitScrollView, true)) {
        scrollNavi->Init(rowCountNeedInit, [this](int row) { BuildRow(row); });
    } else {
        scrollNavi->Refill(rowCountNeedInit, false);
    }
}

void UINavigation::BuildRow(int row) {
    if (row < 0) return;
    const Ref<NaviItemRow> cells = scrollNavi->NewItem<NaviItemRow>("NaviItemRow");
    // Slots go from left to right because an entry switches off the coming-soon cell and fillers
    // left in a recycled row, and later slots switch on what this row needs. With 12 restaurants
    // in 5 columns, row 2 has entries 10 and 11, coming soon at index 12, and fillers in slots 3
    // and 4.
    for (int slot = 0; slot < itemCountPerRow; ++slot) {
        const int index = row * itemCountPerRow + slot;
        const bool isEntry = index < totalRest && IsIndexIn(cells->naviItems, slot);
        if (IsIndexIn(cells->naviItems, slot)) cells->naviItems[slot]->SetActive(isEntry);
        if (isEntry) {
            cells->comingSoonItem->SetActive(false);
            for (const Ref<Node>& filler : cells->paddingItem) filler->SetActive(false);
            cells->naviItems[slot]->InitData(index, Map::ListItemMap[index]);
        } else if (index == totalRest) {
            cells->comingSoonItem->SetActive(true);
        } else if (IsIndexIn(cells->paddingItem, slot - 1)) {
            // The last row holds at least the coming-soon cell, so slot 0 is not a filler and the
            // fillers count from slot 1: slot 3 uses paddingItem[2].
            cells->paddingItem[slot - 1]->SetActive(true);
        }
    }
}
