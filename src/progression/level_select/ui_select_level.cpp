/*
 * Draws the current restaurant's path as a recycled list of rows, three levels to a row, and keeps
 * the scroll position, shadows and map arrows in step with it. Start and OnMapChange both read the
 * restaurant's ids first, then its totals, then lay out the path, because the number of rows
 * depends on the totals. Scrolling comes last, since a level's button can be fetched only while
 * the list shows its row. The restaurant comes from GameplayManager, while Map holds the level
 * last played, which decides where the path opens.
 */
#include "progression/level_select/ui_select_level.h"

#include "data/config/game_config_manager.h"
#include "data/config/table_global.h"
#include "data/rules/game_utils.h"
#include "data/save/data_common.h"
#include "data/save/data_manager.h"
#include "foundation/events/event_manager.h"
#include "level/play/gameplay_manager.h"
#include "progression/key_prompts/collect_key.h"
#include "progression/level_select/level_item.h"
#include "progression/level_select/row_level.h"
#include "progression/navigation/ui_navigation.h"
#include "progression/rules/api_item_map_support.h"
#include "progression/rules/api_level_support.h"
#include "server/login/support_listener.h"
#include "ui/i18n/i18n_extension.h"
#include "ui/map_view/map_hud_view.h"
#include "ui/map_view/map_pages_view.h"
#include "ui/popups/popup_manager.h"

using Gameplay::GameplayManager;
using Map = APIItemMapSupport;

COMPONENT_FIELDS(UISelectLevel, speedRouteFly, scrollViewLv, Panel, groupBtnUnlock, redDotNavi, animHandNextBnt,
                 groupbtnNextLv, shawScrollLvTop, shawScrollLvBot, worlPosLevelGifBox, worlPosLevelGifBoxLeaft,
                 worlPosLevelGifBoxRight, txtNameRestaurant, txtNextLevel, btnNextLevel, btnNavigation, btnUnlock,
                 scrollLevel, itemLevelKey, keyTemplate, spriteNextButton, spriteNextButtonText, sprStarNormal,
                 sprStarSilver);

namespace {

// A missing or zero value under this key keeps the red dot on the navigation button.
constexpr char kNavigationSeenKey[] = "click_navi";

// Levels count from 1 and rows from 0: levels 1 to 3 give row 0 and level 4 gives row 1. Level 0
// or -1 is clamped to row 0.
int RowOf(int level) {
    return std::max(level - 1, 0) / UISelectLevel::NumLevelPerRow;
}

}  // namespace

// The path is laid out before any scrolling, as ScrollToLevel does nothing until the list is
// initialized. Afterwards the last played level decides the position, or the recommended one when
// there is none.
void UISelectLevel::Start() {
    Map::RecheckAllRestKey();
    ReadRestaurant();
    MapPagesView::onMapChangeEvent.Add(this, &UISelectLevel::OnMapChange);
    btnUnlock->onClick.Add(this, &UISelectLevel::OnClickBtnUnlock);
    btnNavigation->onClick.Add(this, &UISelectLevel::OnClickBtnNavigation);
    btnNextLevel->onClick.Add(this, &UISelectLevel::OnClickBtnNextLevel);
    scrollLevel->onScroll.Add(this, [this](Vec2) { UpdateShadows(); });

    SetUpSelectLevel();
    btnNavigation->SetActive(
        GameUtils::IsFeatureUnlocked(GameConfigManager::Instance()->tableGlobal->unlock_navigation));
    CheckShowBtnNextBack();
    if (const auto hud = MapHudView::Instance()) hud->CheckMenuBtnPos();
    if (GameUtils::IsScreenIpad5_3()) groupbtnNextLv->SetLocalPosition(groupbtnNextLv->LocalPosition() - Vec2{0, 17});

    if (Map::lastLvPlay) {
        // After the last level of a row, the next row comes into view.
        const int level = Map::lastLvPlay->NumLevel;
        // With level 6 played and 6 levels on record, level 7 is the target, so row 2 is brought
        // up instead of row 1. If the record is still below 6, the target stays at level 6.
        const bool rowIsDone = level % NumLevelPerRow == 0 && DataManager::GetRestaurantLevels(idCurrentRest) >= level;
        ScrollToLevel(rowIsDone ? level + 1 : level);
    } else {
        ScrollToLevelRecoment();
    }
    CheckShowBtnNextLevel();
    UpdateEasyButtonLevel();
    redDotNavi->SetActive(DataManager::GetDataModel().common->GetInt(kNavigationSeenKey, 0) == 0);
}

// An idNextRest of -1 means that no restaurant follows, which the chest code tests before it
// unlocks anything.
void UISelectLevel::ReadRestaurant() {
    idCurrentRest = GameplayManager::CurrentRestaurant;
    idNextRest = Map::GetRestUnlockByIdRest(idCurrentRest);
    idPreviousRest = Map::GetIdPreviousRest(idCurrentRest);
}

// RowCount compares the two star totals, so they have to be current before LayOutPath runs.
void UISelectLevel::ReadTotals() {
    totalStar = Map::GetTotalStar(idCurrentRest);
    totalStarEarn = Map::GetStarInRest(idCurrentRest);
    enableReplayLevel = !APILevelSupport::DisableReplayRest(idCurrentRest);
    MaxLevel = Map::GetMaxLevelRestaurant(idCurrentRest);
}

void UISelectLevel::SetUpSelectLevel() {
    ReadTotals();
    LevelItem::lvMaxhaveStar = 0;
    if (Map::RestCanPlayNow(idCurrentRest)) {
        listLevelItem.clear();
        LayOutPath();
        // Cleared only once a path has been laid out. While the restaurant cannot be played it
        // stays set, and a later map change comes back here instead of going to ResetLevel.
        FirstTime = false;
    } else {
        Panel->SetActive(false);
    }
    CheckShowAnimGiftBox(false);
}

// Reads everything again and redraws, but keeps listLevelItem, because the recycled buttons in it
// are still in use.
void UISelectLevel::ResetLevel() {
    ReadRestaurant();
    ReadTotals();
    LayOutPath();
}

void UISelectLevel::LayOutPath() {
    LevelChoose = 0;
    NumLevelShow = Map::GetLevelShowByKey(idCurrentRest);
    NumLevelShowNew = Map::GetLevelShowByKeyNew(idCurrentRest);
    Panel->SetActive(true);
    I18nExtension::SetTextI18n(txtNameRestaurant, Format("ResName/REST_NAME_{}", idCurrentRest));
    scrollLevel->Reload(RowCount(), [this](int index) { BuildRow(index); }, true);
    UpdateShadows();

    // The key box stands below the list, so it must not wait for its level's row to come into view.
    itemLevelKey->CheckShowIconGiftBox2(NumLevelShow + 1);
    if (Map::GetKeyClaimGiftUnlockRest(idCurrentRest) >= 1) itemLevelKey->SetActive(false);
}

// Rounds up to whole rows: 20 drawn levels need 7. Missing stars ask for an extra row except in
// restaurant 1, but share a part-filled one: 21 levels then need 8 rows, while 20 still need 7.
int UISelectLevel::RowCount() const {
    const bool hasReplayNote = totalStarEarn < totalStar && idCurrentRest != 1;
    return NumLevelShowNew / NumLevelPerRow + (NumLevelShowNew % NumLevelPerRow > 0 || hasReplayNote);
}

// Fills one row when the list asks for it. InitData gets an index that counts from 0: row 2, slot
// 1 gives 7, which is level 8 for GetLevelItemByLevelIndex.
void UISelectLevel::BuildRow(int index) {
    const Ref<RowLevel> row = scrollLevel->NewItem<RowLevel>("RowLevel");
    row->indexRow = index;
    for (int slot = 0; slot < std::min(NumLevelPerRow, Count(row->_listLevel)); ++slot) {
        const Ref<LevelItem> item = row->_listLevel[slot];
        // A recycled row returns with the same buttons for other levels, so the flag lets each
        // button into the list only once. Without it SetNewBgLevel would redraw duplicates.
        if (!std::exchange(item->isAddToList, true)) listLevelItem.push_back(item);
        item->SetActive(true);
        item->InitData(index * NumLevelPerRow + slot);
    }
}

void UISelectLevel::UpdateShadows() {
    if (scrollViewLv == "Ipad") return ActionScrollViewLvIpad();
    if (scrollViewLv == "IphoneX") return ActionScrollViewLvIphoneX();
    ActionScrollViewLvNormal();
}

void UISelectLevel::ShowShadowsPast(float nearStart) {
    rectContentLv = scrollLevel->content;
    shawScrollLvTop->SetActive(rectContentLv->AnchoredPosition().y > nearStart);
    CheckShadowBottom();
}

// The distance between the two shadows serves as the visible height. With content of 1000 and a
// view of 600, the bottom shadow shows up to an offset of 340 and goes out over the last 60.
void UISelectLevel::CheckShadowBottom() {
    constexpr float kNearEnd = 60;
    rectContentLv = scrollLevel->content;
    valueViewLv = shawScrollLvTop->LocalPosition().y - shawScrollLvBot->LocalPosition().y;
    heightContentLv = rectContentLv->Size().y;
    shawScrollLvBot->SetActive(rectContentLv->AnchoredPosition().y <= heightContentLv - valueViewLv - kNearEnd);
}

// The path follows GameplayManager::CurrentRestaurant, so that must already hold the new
// restaurant; restId is only stored as idResPlaying. Resetting levelPlaying drops the level chosen
// on the previous map.
void UISelectLevel::OnMapChange(int restId) {
    Map::isShowAutoPopupLevel = true;
    LevelItem::lvMaxhaveStar = 0;
    idResPlaying = restId;
    levelPlaying = 0;
    ReadRestaurant();
    if (Map::RestCanPlayNow(idCurrentRest)) {
        FirstTime ? SetUpSelectLevel() : ResetLevel();
        CheckShowBtnNextLevel();
        UpdateEasyButtonLevel();
        EventManager::RaiseOnUpdatePlayLevelText();
    } else {
        Panel->SetActive(false);
    }
    CheckShowBtnNextBack();
    CheckShowAnimGiftBox(false);
    ScrollToLevelRecoment();
}

// The arrows belong to the map's HUD, which may not exist yet; Start and each map change ask
// again.
void UISelectLevel::CheckShowBtnNextBack() {
    const Ref<MapHudView> hud = MapHudView::Instance();
    if (!hud) return;
    hud->CheckShowBtnPrevious(Map::RestCanPlayNow(idPreviousRest));
    hud->CheckShowBtnNext(Map::RestCanPlayNow(idNextRest));
}

// Takes the higher of the saved progress and the highest level noted by the buttons, then redraws
// every button that BuildRow has collected, with the tapped level passed along.
void UISelectLevel::SetNewBgLevel() {
    const int reached = std::max(DataManager::GetRestaurantLevels(idCurrentRest), LevelItem::lvMaxhaveStar);
    for (const Ref<LevelItem>& item : listLevelItem) item->Redraw(reached, LevelChoose);
}

// After a win the level is kept only if it is the very one stored in levelPlaying and
// idResPlaying. After other results it is kept while the current restaurant is the last one
// played. With _COUNT as the previous state there is nothing to keep.
int UISelectLevel::LevelGameLoseOrBackMap() const {
    using State = Gameplay::PREVIOUS_GAMEPLAY_STATE;
    const int restId = GameplayManager::CurrentRestaurant;
    const int level = GameplayManager::CurrentLevel;
    switch (GameplayManager::PreviousGameplayState) {
        case State::_COUNT:
            return -1;
        case State::WON:
            return level == levelPlaying && restId == idResPlaying ? level : -1;
        default:
            return restId == GameplayManager::LastPlayRestaurant ? level : -1;
    }
}

// Aims two rows above the level's own, so that the path before it stays in view: level 10 is in
// row 3, and the list moves to row 1. The first three rows all lead to row 0.
void UISelectLevel::ScrollToLevel(int level) {
    if (!scrollLevel->IsInitialized()) return;
    scrollLevel->MoveToItem(std::max(RowOf(level) - 2, 0));
    UpdateShadows();
}

// A chest that is earned but unclaimed takes precedence over the recommended level, and the target
// is then one past the number of keys needed. A recommendation of -1 ends at the top of the path.
void UISelectLevel::ScrollToLevelRecoment() {
    const bool chestWaits =
        Map::CheckEnoughKeyToUnlockRest(idCurrentRest) && Map::GetKeyClaimGiftUnlockRest(idCurrentRest) < 1;
    ScrollToLevel(chestWaits ? Map::GetNumKeyToUnlockRest(idCurrentRest) + 1
                             : APILevelSupport::GetLevelRecoment(idCurrentRest).NumLevel);
}

// Level 8 is slot 1 of row 2. Null is returned when that row is not shown, and for levels below 1,
// which RowOf would place in row 0 but whose slot would be negative.
Ref<LevelItem> UISelectLevel::GetLevelItemByLevelIndex(int level) const {
    const Ref<ListItem> shown = scrollLevel->ShownItem(RowOf(level));
    if (!shown || level < 1) return nullptr;
    return shown->GetComponent<RowLevel>()->_listLevel.at((level - 1) % NumLevelPerRow);
}

// Scrolls first, because the look-up finds a button only in a row that is shown. The result can
// still be null.
Ref<Node> UISelectLevel::GetItemWithLevel(int level) {
    ScrollToLevel(level);
    const Ref<LevelItem> item = GetLevelItemByLevelIndex(level);
    return item ? &item->node() : nullptr;
}

Ref<LevelItem> UISelectLevel::GetLastLevelPlayItem() const {
    return Map::lastLvPlay ? GetLevelItemByLevelIndex(Map::lastLvPlay->NumLevel) : nullptr;
}

void UISelectLevel::ScrollToIndexAndOpenGoal(int level) {
    ScrollToLevel(level);
    if (const Ref<LevelItem> item = GetLevelItemByLevelIndex(level)) item->OnClickButtonLevel();
}

void UISelectLevel::OnClickBtnNavigation() {
    if (PopupManager::Instance()->IsActivePopup(UIConstants::UINavigation)) return;
    DataManager::GetDataModel().common->SetInt(kNavigationSeenKey, 1);
    redDotNavi->SetActive(false);
    if (const auto navigation = PopupManager::Open<UINavigation>(UIConstants::UINavigation))
        navigation->ScrollToRest(idCurrentRest);
}

// Acts on a pending choice of save data: goes to the last playable restaurant and, after a sync
// up, opens the list at the synced one. The choice is reset last, since idRestSync is read before
// that, and the reset keeps it from being handled twice.
void UISelectLevel::CheckSyncData() {
    const Ref<SupportListener> choice = SupportListener::Instance();
    if (!choice || !choice->IsChooseData) return;
    MapPagesView::Instance()->SrollToPageWorldMap(Map::GetLastRestCanPlayNow(), false);
    if (choice->IsSyncUp()) {
        const auto navigation = PopupManager::Open<UINavigation>(UIConstants::UINavigation);
        if (navigation) navigation->ScrollToRest(choice->idRestSync);
    }
    choice->ResetCacheChooseData();
}
