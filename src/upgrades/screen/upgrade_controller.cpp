/*
 * Runs the upgrade window for one map: it copies the rows it was opened with, shows them in two
 * tabs and keeps the detail panel, red dots, progress bar and music in step. OnShow fills the
 * shared fields before it opens a tab, since the choice of tab and the recommendation read them. A
 * chosen cell arrives through OnSelectItem, which hands its rows to the panel; a purchase arrives
 * through OnUpgradeSuccess and a claimed delivery through OnDeliveryClaimEvent. A repeating check
 * looks for arrived deliveries. Closing goes through OnClickBtnClose, which restores the music
 * before the window goes.
 */
#include "upgrades/screen/upgrade_controller.h"

#include "data/config/game_config_manager.h"
#include "data/config/table_global.h"
#include "data/records/data_upgrade.h"
#include "data/rules/game_utils.h"
#include "data/save/data_manager.h"
#include "data/save/data_restaurant.h"
#include "engine/core/fresh_start.h"
#include "foundation/bundles/atlas_hub.h"
#include "foundation/events/event_manager.h"
#include "foundation/routines/mono_extensions.h"
#include "foundation/utilities/files.h"
#include "kitchen/upgrades/restaurant_upgrade_manager.h"
#include "progression/rules/api_item_map_support.h"
#include "quests/daily_quests/daily_quest_manager.h"
#include "shop/ads/iron_source_controller.h"
#include "ui/analytics/game_analytic_manager.h"
#include "ui/audio/audio_manager.h"
#include "ui/facade/ui_utils.h"
#include "ui/guide/tutorial_map_view.h"
#include "ui/i18n/i18n_extension.h"
#include "ui/map_view/map_hud_view.h"
#include "ui/popups/popup_manager.h"
#include "ui/top_bar/ui_topbar_manager.h"
#include "ui/widgets/ui_progress_bar.h"
#include "upgrades/deliveries/upgrade_deliver_controller.h"
#include "upgrades/rules/upgrade_manager.h"
#include "upgrades/rules/upgrade_utils.h"
#include "upgrades/screen/upgrade_btn_controller.h"
#include "upgrades/screen/upgrade_detail_controller.h"
#include "upgrades/screen/upgrade_item_controller.h"
#include "upgrades/screen/upgrade_tab_controller.h"
#include "upgrades/widgets/upgrade_row.h"

COMPONENT_FIELDS(UpgradeController, btnIngredient, btnMachine, upgradeIngredientTab, upgradeMachineTab,
                 upgradeDetailController, selectAnimation, scrollItem, upgradeRow, upgradeItem, progressBar,
                 txtProgressAmount, txtTitle, fixRoot, lockImg, Optional(gameplayUpgradeChar), spriteBoxLock,
                 spriteStarFull, spriteStarEmpty, spriteBtnGreen, spriteBtnGreyout, spriteBtnFull);

namespace {

constexpr float kTabletScale = 0.95f;
// In seconds. The bar waits 0.5, then moves for 0.3, so the percentage changes about 0.8 after a
// purchase.
constexpr float kBarDelay = 0.5f;
constexpr float kBarSeconds = 0.3f;

Ref<UpgradeController> instance;
const FreshStart::Keep atLaunch{instance};

// The track that gives way to this screen's music: the map's, else that of the lose popup, else
// none. Pausing and resuming both ask here, so the answer must be the same at both times.
std::optional<TypeAudio> MusicUnder() {
    if (GameUtils::InSceneMap()) return TypeAudio::Music_Map;
    if (PopupManager::Instance()->IsActivePopup(UIConstants::UIGameLose)) return TypeAudio::Game_Lose;
    return std::nullopt;
}

std::string PercentText(float progress) {
    // The cast drops the fraction, so 0.325 reads 32% and 100% appears only when everything is
    // made.
    return Strings::ToString(static_cast<int>(progress * 100)) + "%";
}

}  // namespace

Ref<UpgradeController> UpgradeController::Instance() {
    return instance;
}

bool UpgradeController::IsUnlockUpgrade() {
    return GameUtils::IsFeatureUnlocked(GameConfigManager::Instance()->tableGlobal->upgradeCfg);
}

// --- Lifetime ---

void UpgradeController::Awake() {
    Base::Awake();
    if (!instance) instance = this;
}

void UpgradeController::Start() {
    if (GameUtils::IsScreenIpad()) fixRoot->SetLocalScale(kTabletScale);
    btnIngredient->Init(Bind([this] { OpenUpgradeTab(UpgradeTab::Ingredient, false); }));
    btnMachine->Init(Bind([this] { OpenUpgradeTab(UpgradeTab::Machine, false); }));
    UpgradeManager::onDeliverClaim.Add(this, &UpgradeController::OnDeliveryClaimEvent);
}

void UpgradeController::OnDestroy() {
    // A second screen never took the slot in Awake, so its end must not empty it for the first.
    if (instance.Get() == this) instance = nullptr;
}

void UpgradeController::OnShow() {
    if (GameUtils::IsScreenIpad()) root->SetLocalScale(kTabletScale);
    Base::OnShow();
    upgradeArgs = Args<UpgradeArgs>();
    // Without a configuration the list is empty: OpenUpgradeTab then falls back to the ingredients
    // and FindMaxRow answers 2.
    upgradeData = upgradeArgs.upgradeCfg && upgradeArgs.upgradeCfg->datas ? *upgradeArgs.upgradeCfg->datas
                                                                          : std::vector<UpgradeData>{};
    atlasHub = upgradeArgs.atlasHub;
    dataRestaurant = DataManager::GetDataRes(upgradeArgs.mapId);
    levelCanPlayInRes = APIItemMapSupport::GetLevelCanPlay(upgradeArgs.mapId);
    // Has to follow the rows and the map id, which it reads, and precede the tabs, because
    // OpenAvailableTab reads its result.
    dataRecomend = FindRecommendData();
    const bool choose = upgradeArgs.tab == UpgradeTab::Invalid;
    // Invalid starts on the machines and lets OpenAvailableTab move on from there; a tab that was
    // asked for is opened as it is.
    OpenUpgradeTab(choose ? UpgradeTab::Machine : upgradeArgs.tab, choose);
    I18nExtension::SetTextI18n(txtTitle, Format("Upgrade/upgr_title_{0}", upgradeArgs.mapId),
                               {{"REST_NAME", APIItemMapSupport::GetNameRestI18(upgradeArgs.mapId)}});
    PlayBGSound();
    OnUpdateUpgradeProgress(false);
    DoCheckDeliveredItemLoop();
    UITopbarManager::Instance()->ShowTopBarUpgrade(false, upgradeArgs.mapId, true);
}

// --- Tabs ---

Ref<UpgradeTabController> UpgradeController::TabOf(int tab) const {
    // Every number other than the machine tab's lands on the ingredients.
    return tab == static_cast<int>(UpgradeTab::Machine) ? upgradeMachineTab : upgradeIngredientTab;
}

void UpgradeController::OpenUpgradeTab(UpgradeTab tab, bool chooseAvailableTab) {
    // Invalid counts as the machine tab here.
    const bool machine = tab != UpgradeTab::Ingredient;
    if (machine) {
        const bool hasMachines = std::ranges::any_of(upgradeData, [](const UpgradeData& row) { return row.tab == 1; });
        if (!hasMachines) {
            // This goes one level deep, as the ingredient branch never comes back here. The button
            // is disabled afterwards because that call runs Dis on it, which makes it pressable
            // again.
            OpenUpgradeTab(UpgradeTab::Ingredient, false);
            btnMachine->DisableClick();
            return;
        }
        btnIngredient->Dis();
        btnMachine->Select();
    } else {
        btnIngredient->Select();
        btnMachine->Dis();
    }
    upgradeMachineTab->SetActive(machine);
    upgradeIngredientTab->SetActive(!machine);
    (machine ? upgradeMachineTab : upgradeIngredientTab)->Init(upgradeData, this);
    GameAnalyticManager::TrackPosition(machine ? "TG" : "TF");
    // The calls made in there pass false, which is what ends the recursion.
    if (chooseAvailableTab) OpenAvailableTab();
    UpdateRedDotAllTabs();
}

// Where something can be bought; else the machines unless they are all bought; and the ingredients when the
// recommendation lies there.
void UpgradeController::OpenAvailableTab() {
    // With nothing to buy in either tab and machines still to finish, this goes to the ingredients
    // and back to the machines. A recommendation among the ingredients then still wins, since it
    // is tested last.
    if (!upgradeMachineTab->IsUpgradeAvailable()) {
        OpenUpgradeTab(UpgradeTab::Ingredient, false);
        if (!upgradeIngredientTab->IsUpgradeAvailable() && !upgradeMachineTab->IsFullUpgrade()) {
            OpenUpgradeTab(UpgradeTab::Machine, false);
        }
    }
    if (dataRecomend && dataRecomend->tab == static_cast<int>(UpgradeTab::Ingredient)) {
        OpenUpgradeTab(UpgradeTab::Ingredient, false);
    }
}

// A tab that is built already keeps its selection, and an item without a cell changes nothing.
void UpgradeController::AutoSelectItem(int itemId, bool playSound) {
    if (upgradeData.empty()) return;
    // Building a tab below may move the selection, so the earlier cell is kept and selected again
    // at the end when no cell has the item.
    const Ref<UpgradeItemController> before = selectedItem;
    for (const Ref<UpgradeTabController>& tab : {upgradeIngredientTab, upgradeMachineTab}) {
        // Both tabs are built before the search, so that an item is found in a tab the player has
        // not opened yet.
        if (!tab->initScrollView) tab->Init(upgradeData, this);
    }
    for (const Ref<UpgradeTabController>& tab : {upgradeMachineTab, upgradeIngredientTab}) {
        for (const Ref<UpgradeItemController>& cell : tab->GetListUpgradeItemCtrl()) {
            if (cell->upgradeData.id != itemId) continue;
            // The tab comes first because opening it runs its Init; the cell is selected last, so
            // its selection is the one that stands.
            OpenUpgradeTab(static_cast<UpgradeTab>(cell->currentData.tab), false);
            cell->OnSelectItem(false, playSound);
            return;
        }
    }
    if (before && before != selectedItem) before->OnSelectItem(false, false);
}

void UpgradeController::OnSelectItemTutorial(int itemId) {
    // Searches the machine tab alone; the id of an ingredient changes nothing.
    for (const Ref<UpgradeItemController>& cell : upgradeMachineTab->GetListUpgradeItemCtrl()) {
        if (cell->currentData.id == itemId) return cell->OnSelectItem(false, true);
    }
}

void UpgradeController::UpgradeItemTutorial() {
    // Goes through the button's own listener, so the tutorial buys by the same path as a press.
    upgradeDetailController->btnUpgrade->Fire();
}

// --- The selected item ---

void UpgradeController::OnSelectItem(const UpgradeData& prev, const UpgradeData& current, const UpgradeData& next,
                                     Ref<UpgradeItemController> cell) {
    upgradeDetailController->Init(prev, current, next, cell, this);
    selectAnimation->SetActive(true);
    // One frame serves every cell and moves to the chosen one. Its scale and position are reset
    // after the move, so nothing of its place under the former cell carries over.
    selectAnimation->SetParent(Ref<Node>(&cell->node()));
    selectAnimation->SetAsFirstSibling();
    selectAnimation->SetLocalScale(1);
    selectAnimation->SetLocalPosition({});
    selectedItem = cell;
}

// Refreshes the panel alone: unlike OnSelectItem, it leaves the frame and `selectedItem` where
// they are.
void UpgradeController::UpdateDetailsController(const UpgradeData& prev, const UpgradeData& current,
                                                const UpgradeData& next, Ref<UpgradeItemController> cell) {
    upgradeDetailController->Init(prev, current, next, cell, this);
}

void UpgradeController::OnUpgradeSuccess(const UpgradeData& row) {
    TabOf(row.tab)->OnUpgradeSuccess(row);
    // The dots and the bar are worked out again from the map id and not from `row`, so the
    // purchase has to be recorded before this method is called.
    UpdateRedDotAllTabs();
    OnUpdateUpgradeProgress(true);
    DailyQuestManager::TrackUpgrade(upgradeArgs.mapId, row.id, row.level);
    EventManager::RaiseOnUpgradeItemEvent();
}

void UpgradeController::OnDeliveryClaimEvent(const UpgradeData& row) {
    // Compared by item id, so the tab learns whether the panel is showing this very item and has
    // to follow the change.
    const bool selected = selectedItem && selectedItem->currentData.id == row.id;
    TabOf(row.tab)->ForceUpdateItem(row.id, selected);
}

// --- Building blocks ---

Ref<UpgradeRow> UpgradeController::CreateUpgradeRow() {
    const Ref<Node> row = Instantiate(*upgradeRow, scrollItem->content);
    UIUtils::Reset(row);
    return row->GetComponent<UpgradeRow>();
}

Ref<UpgradeItemController> UpgradeController::CreateUpgradeItem() {
    // Made without a parent, unlike a row, which goes straight into the scroll content; the caller
    // has to place it.
    return Instantiate(*upgradeItem)->GetComponent<UpgradeItemController>();
}

Sprite UpgradeController::GetSprite(const std::string& name) const {
    // Without an atlas the caller gets an empty sprite.
    return atlasHub ? atlasHub->GetSprite(name) : Sprite();
}

int UpgradeController::FindMaxRow() const {
    if (upgradeData.empty()) return 2;
    // The highest row number and not a count: rows 0, 1 and 3 give 3.
    return std::ranges::max(upgradeData, {}, &UpgradeData::row).row;
}

// --- Recommendations and red dots ---

std::optional<UpgradeData> UpgradeController::LowestRecommended(int restId, const std::vector<UpgradeData>& rows,
                                                                bool requireNotReached) {
    DataRestaurant& restaurant = *DataManager::GetDataRes(restId);
    // Points into `rows` while searching; the return copies the row, so the result may outlive a
    // filtered list built by the caller.
    const UpgradeData* best = nullptr;
    for (const UpgradeData& row : rows) {
        // A row opens one level early by this count: with `unlockAt` 5, Levels() has to be at
        // least 4.
        if (row.hide == 1 || row.recommend == 0 || restaurant.Levels() < row.unlockAt - 1) continue;
        if (requireNotReached && restaurant.dataUpgrade->GetUpgradeData(row.id).lvl >= row.level) continue;
        // Strictly less, so an equal value does not replace an earlier row: of 3, 1 and 1 the
        // second is taken.
        if (!best || row.recommend < best->recommend) best = &row;
    }
    return best ? std::optional(*best) : std::nullopt;
}

std::optional<UpgradeData> UpgradeController::FindRecommendData() const {
    return LowestRecommended(upgradeArgs.mapId, upgradeData, true);
}

std::optional<UpgradeData> UpgradeController::FindRecommendData(UpgradeTab tab) const {
    std::vector<UpgradeData> rows;
    // Copying keeps the file order, on which the choice between equal recommendations depends.
    std::ranges::copy_if(upgradeData, std::back_inserter(rows),
                         [&](const UpgradeData& row) { return row.tab == static_cast<int>(tab); });
    return LowestRecommended(upgradeArgs.mapId, rows, true);
}

std::optional<UpgradeData> UpgradeController::FindRecommenMax(UpgradeTab tab) const {
    std::vector<UpgradeData> rows;
    std::ranges::copy_if(upgradeData, std::back_inserter(rows),
                         [&](const UpgradeData& row) { return row.tab == static_cast<int>(tab); });
    return LowestRecommended(upgradeArgs.mapId, rows, false);
}

Ref<UpgradeItemController> UpgradeController::FindItemHightLight(UpgradeTab tab) const {
    const Ref<UpgradeTabController> tabs = TabOf(static_cast<int>(tab));
    // Runs before the selection is read, so the result is the cell selected after the highlight,
    // or empty when none is.
    tabs->showHighlight();
    return selectedItem;
}

void UpgradeController::UpdateRecommend() {
    dataRecomend = FindRecommendData();
    for (const Ref<UpgradeItemController>& cell : listUpgradeItemCtrl) {
        // Each cell in the list is told yes or no, so an old mark goes away, and with no
        // recommendation left all of them are cleared.
        cell->SetRecommend(dataRecomend && cell->currentData.id == dataRecomend->id);
    }
}

void UpgradeController::UpdateIngredientRedPoint() {
    // Asks CanMakeUpgrade for this one tab, whereas UpdateRedDotAllTabs sets the same dot from
    // CanShowRedDot; the later call decides what is seen.
    btnIngredient->SetRedNote(UpgradeUtils::CanMakeUpgrade(upgradeArgs.mapId, UpgradeTab::Ingredient, true));
}

void UpgradeController::UpdateMachineRedPoint() {
    btnMachine->SetRedNote(UpgradeUtils::CanMakeUpgrade(upgradeArgs.mapId, UpgradeTab::Machine, true));
}

void UpgradeController::UpdateRedDotAllTabs() {
    const auto dots = UpgradeUtils::CanShowRedDot(upgradeArgs.mapId);
    // When there is no answer for the map, both dots go off.
    btnIngredient->SetRedNote(dots && dots->ingredient);
    btnMachine->SetRedNote(dots && dots->machine);
}

void UpgradeController::OnUpdateUpgradeProgress(bool animate) {
    const int total = GameUtils::UpgradeFullStepCount(upgradeArgs.mapId);
    const float made = static_cast<float>(GameUtils::UpgradeMadeCount(upgradeArgs.mapId));
    // Held between 0 and 1: 13 steps of 40 give 0.325, more steps than the total give 1, and a
    // total of 0 gives 0 instead of a division by zero.
    const float progress = total > 0 ? std::min(made / static_cast<float>(total), 1.0f) : 0;
    // Stops an earlier run first, or its late steps would overwrite the value set below.
    fill_.Kill();
    if (!animate) {
        txtProgressAmount->SetText(PercentText(progress));
        progressBar->SetFillAmount(progress);
        return;
    }
    // Both steps end with the screen, which may close before they are due.
    fill_ = UIUtils::DelayCall(
                kBarDelay, Bind([this, progress] {
                    // The handle now holds the second step, so a Kill reaches whichever of the two
                    // is under way. The start is read only now, so the bar moves on from where it
                    // stands.
                    fill_ = UIUtils::CountNumberAnim(
                                progressBar->FillAmount(), progress, kBarSeconds,
                                Bind([this](float amount) { progressBar->SetFillAmount(amount); }),
                                Bind([this, progress] { txtProgressAmount->SetText(PercentText(progress)); }))
                                .SetTarget(this);
                }))
                .SetTarget(this);
}

// --- Deliveries ---

void UpgradeController::DoCheckDeliveredItemLoop() {
    // Stopping the earlier loop keeps a repeated call from leaving two running. The new one checks
    // at once and then every second of real time.
    deliveryCheck_.Stop();
    deliveryCheck_ = MonoExtensions::InvokeRepeatingSafe(
        this, [this] { CheckDeliveredItem(); }, WaitRealSeconds(0), WaitRealSeconds(1));
}

void UpgradeController::CheckDeliveredItem() {
    // Items may stay unclaimed over many checks, so without this a new dialog would open each
    // second on top of the one in view.
    if (UpgradeDeliverController::isShowing) return;
    TutorialMapView* const guide = TutorialMapView::Find();
    if (guide && guide->IsShowingUpgradeDeliveryTut()) return;
    const std::vector<UpgradeData> arrived = UpgradeManager::GetListUnClaimItems(upgradeArgs.mapId);
    if (arrived.empty()) return;
    UpgradeDeliverController::SetIsShowing();
    if (const auto dialog = PopupManager::Open<UpgradeDeliverController>(UIConstants::UIUpgradeDeliver)) {
        dialog->Init(upgradeArgs.mapId, arrived, atlasHub);
    }
}

// --- Small things ---

void UpgradeController::ShowLockImg() {
    // Taken down by HideLockImg, which the detail panel's IEUnlockTabs calls after a two second
    // wait.
    lockImg->SetActive(true);
}

void UpgradeController::HideLockImg() {
    lockImg->SetActive(false);
}

void UpgradeController::SetNativeSizeItem() {
    for (const Ref<UpgradeItemController>& cell : listUpgradeItemCtrl) cell->imgItem->SetNativeSize();
}

void UpgradeController::PlayBGSound() {
    AudioManager::Instance()->PlayMusicNormal(TypeAudio::Upgrade_BGM);
    // Paused and not stopped, so that StopBGSound can let the same track go on.
    if (const auto under = MusicUnder()) AudioManager::Instance()->PauseMusicSingle(*under);
}

void UpgradeController::StopBGSound() {
    AudioManager::Instance()->StopMusicSingle(TypeAudio::Upgrade_BGM);
    if (const auto under = MusicUnder()) AudioManager::Instance()->UnPauseSingleAudio(*under);
}

void UpgradeController::ShowChararter(bool active) {
    // The character is an optional field and may be missing from the layout; on a tablet it is
    // left as it is, whatever is asked.
    if (gameplayUpgradeChar && !GameUtils::IsScreenIpad()) gameplayUpgradeChar->SetActive(active);
}

// --- Closing ---

void UpgradeController::OnClickBtnClose() {
    // The first press sets the flag, so a double tap shows one advertisement and closes once.
    if (closing_) return;
    closing_ = true;
    UITopbarManager::Instance()->UpdateTopBarState();
    IronSourceController::Instance()->ShowInterstitial("Upgrade");
    // Must come before the window closes, while MusicUnder still sees the scene and popups that it
    // saw on opening.
    StopBGSound();
    ShowChararter(false);
    Base::OnClickBtnClose();
    AfterClose();
}

// A tap outside closes as the button does, so the top bar is popped once; the callback and the red dots follow again.
void UpgradeController::OnClickBtnOutSide() {
    // Tested here as well, because OnClickBtnClose returns without a result: a second tap would
    // otherwise run the callback and the event again.
    if (closing_) return;
    OnClickBtnClose();
    if (const Action callback = closeCallBack) callback();
    EventManager::RaiseOnUpdateRedDot();
}

void UpgradeController::AfterClose() {
    // Runs a copy, so the callback may replace `closeCallBack` through SetActionOnClose while it
    // is running.
    if (const Action callback = closeCallBack) callback();
    if (const Ref<MapHudView> map = MapHudView::Instance()) map->CheckDeliveringTime();
    EventManager::RaiseOnUpdateRedDot();
}

// --- The layout as a file ---

void UpgradeController::ExportJson() {
    // Starts from the rows as loaded, so a row whose item has no cell is written out unchanged.
    std::vector<UpgradeData> rows = upgradeData;
    for (UpgradeData& row : rows) {
        // Matched by item id alone, so all rows that share an id take the layout of the one cell
        // found.
        const auto cell = std::ranges::find_if(listUpgradeItemCtrl, [&](const Ref<UpgradeItemController>& each) {
            return each->upgradeData.id == row.id;
        });
        if (cell == listUpgradeItemCtrl.end()) continue;
        const Node& image = (*cell)->imgItem->node();
        const Ref<UpgradeRow> container = (*cell)->upgradeRow;
        // A cell without a row, or whose row lies under no tab, is written as an ingredient.
        row.tab = static_cast<int>(container && container->node().GetComponentInParent<UpgradeTabController>()
                                       ? container->node().GetComponentInParent<UpgradeTabController>()->upgradeType
                                       : UpgradeTab::Ingredient);
        // Sizes are rounded to whole units, so 127.6 becomes 128, while the positions below keep
        // their fractions.
        row.iconHeight = static_cast<float>(RoundToInt(image.Size().y));
        row.iconWidth = static_cast<float>(RoundToInt(image.Size().x));
        // A locked cell writes 0 here, whatever its image's horizontal position is at the time.
        row.iconPosX = (*cell)->state == UPGRADE_STATE::LOCK ? 0 : image.AnchoredPosition().x;
        row.iconPosY = image.AnchoredPosition().y;
        if (container) row.row = container->id;
        // The column is the cell's place among its siblings, so reordering the cells in a row is
        // what changes it.
        row.col = (*cell)->node().SiblingIndex();
    }
    UpgradeCfg config;
    // These two are fixed here and not taken from the configuration the screen was opened with.
    config.exchangeRate = 10;
    config.priceBarSize = 175;
    config.datas = rows;
    const std::string json = ToJson(config).Write(true);
    const std::string path = Format("{0}/RuntimeData/Downloaded/Restaurant/Restaurant_{1}/upgrade_config.json",
                                    Vostrel::Utilities::GetProjectPath(false), upgradeArgs.mapId);
    Vostrel::Utilities::WriteAllText(path, json);
    Log::Error(json);
}
