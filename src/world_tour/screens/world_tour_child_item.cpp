/*
 * Draws the restaurant entries of the tour window and turns a press on a tour level into a
 * prepared game. An entry's Init stores its record, decides between the locked and the open look,
 * and only when open initialises its level buttons, which read that record through their owner. A
 * level press passes a chain of checks, then a lives check, and StartPreparation writes the choice
 * into WorldTourManager's shared fields, opens the goal window and reports the selection to
 * UIWorldTour. The button backgrounds follow that window's selected restaurant and level.
 */
#include "world_tour/screens/world_tour_child_item.h"

#include "content/bundles/asset_bundle_game_play.h"
#include "content/download/download_utils.h"
#include "data/hearts/heart_controller.h"
#include "data/records/data_world_tour.h"
#include "data/save/data_manager.h"
#include "data/save/data_restaurant.h"
#include "progression/navigation/ui_navigation.h"
#include "progression/rules/api_item_map_support.h"
#include "shop/hearts/ui_buy_heart.h"
#include "ui/facade/ui_utils.h"
#include "ui/popups/popup_manager.h"
#include "world_tour/lives/world_tour_heart_controller.h"
#include "world_tour/screens/ui_level_goal_world_tour.h"
#include "world_tour/screens/ui_world_tour.h"
#include "world_tour/tour/world_tour_manager.h"

COMPONENT_FIELDS(WorldTourChildItem, tutRoot, btnChoose, btnChooseUnLock, lockRoot, unlockRoot, imgCup, cupDis,
                 cupEnable, imgRest, imgRestLock, iconRestDefault, txtRest, txtRequireStar, txtKey, levelItems);
COMPONENT_FIELDS(WorldTourItem, childItems);
COMPONENT_FIELDS(WorldTourLevelItem, btnLevel, lvlOpenRoot, lvlLockRoot, lvlChooseBG, flareEffect, lvlNormalBG,
                 txtLevelLock, txtLevel, txtLevel2, stars, worldTourLvl);
COMPONENT_FIELDS(ItemStarLevelWorldTour, sprStarDone, sprStarCurrent, sprStarLock, sprKhungDone, sprKhungCurrent,
                 sprKhungLock, iconStar, iconKhung, iconlock, iconkey, txtTier, txtTierGoal, tier);

namespace {

// Exempt from the star, key and unlock conditions in Init and from the bundle check on a level
// press.
constexpr int kFirstRestaurant = 1;
// The highest tier a level can be won at; a level whose currentTier has reached 3 is refused.
constexpr int kTopStage = 3;

// A restaurant without a store record counts as locked, as does any UnlockState other than 1.
bool IsUnlocked(int restId) {
    DataRestaurant* store = DataManager::GetDataRestaurantManagerForRest(restId);
    return store && store->UnlockState() == 1;
}

void Notice(const std::string& title, const std::string& message, I18nParams params = {}) {
    UIUtils::ShowMsgBox({.title = title, .message = message, .yesText = "OK", .msgI18n_params = std::move(params)});
}

Sprite RestaurantIcon(int restId) {
    return Sprite::Find(Format("iconEvent/res{}", restId));
}

// Passed to both lives controllers as the second callback, beside the one that starts the level.
// The live system is asked again here, so the offer matches the system in use when it opens.
void OfferLives() {
    if (WorldTourManager::IsUseNewLiveSystem()) {
        PopupManager::Open(UIConstants::UIBuyHeartWorldTour);
    } else if (const auto offer = PopupManager::Open<UIBuyHeart>(UIConstants::UIBuyHeart)) {
        offer->SetPopupShowType(POPUP_SHOW_TYPE::CLICK_OPEN);
        offer->InitData();
    }
}

}  // namespace

void WorldTourChildItem::Start() {
    btnChoose->onClick.Add(this, &WorldTourChildItem::OnClickBtnChoose);
    btnChooseUnLock->onClick.Add(this, &WorldTourChildItem::OnClickBtnChooseUnLock);
}

// Entries are reused, so this may run again with another restaurant's record. The record is stored
// first because OnLock, OnUnLock and the level buttons all read it.
void WorldTourChildItem::Init(const WorldTourResData& record) {
    data = record;
    txtRest->SetText(APIItemMapSupport::GetNameRestI18(record.rest_id));
    const bool first = record.rest_id == kFirstRestaurant;
    // One failed condition is enough to lock: with require_star 10, a total of 9 stars locks an
    // unlocked restaurant and 10 does not. The key count is tested separately below.
    bool locked = !first && (!IsUnlocked(record.rest_id) || WorldTourManager::TotalStars() < record.require_star);
    // Both key counts are filled before the early return because OnLock prints them.
    totalKeys = DataManager::GetRestaurantKeys(record.rest_id);
    goalKeys = APIItemMapSupport::GetKeyRequireToUnlockRest(record.rest_id);
    if (!first && totalKeys < goalKeys) locked = true;
    if (locked) return OnLock();
    OnUnLock();
    for (size_t i = 0; i < levelItems.size(); ++i) {
        // A record with fewer levels than the entry has buttons falls back to the button's place:
        // with two levels listed, the third button gets 3.
        const int level = i < record.levels.size() ? record.levels[i] : static_cast<int>(i) + 1;
        levelItems[i]->Init({}, level, this);
        // The level's Init resets the background to normal, so the chosen look has to be restored
        // afterwards.
        levelItems[i]->UpdateLevelButtonBG();
    }
}

// Reports the look set by the last Init, not the current star and key totals.
bool WorldTourChildItem::IsUnlockedLook() const {
    return unlockRoot->IsActiveSelf();
}

void WorldTourChildItem::OnLock() {
    lockRoot->SetActive(true);
    unlockRoot->SetActive(false);
    const int stars = WorldTourManager::TotalStars();
    txtRequireStar->SetText(Format("{}/{}", stars, data->require_star));
    txtKey->SetText(Format("{}/{}", totalKeys, goalKeys));
    // When no sprite is found, the image keeps the one it had.
    if (const Sprite icon = RestaurantIcon(data->rest_id)) imgRestLock->sprite = icon;
    // The cup reflects stars alone: an entry locked only for want of keys still gets the enabled
    // cup.
    imgCup->sprite = stars < data->require_star ? cupDis : cupEnable;
}

void WorldTourChildItem::OnUnLock() {
    LoadAvatarRest();
    lockRoot->SetActive(false);
    unlockRoot->SetActive(true);
    imgCup->sprite = cupEnable;
}

void WorldTourChildItem::LoadAvatarRest() {
    const int restId = data->rest_id;
    const std::string address = APIItemMapSupport::GetUrlAvatarMap(restId);
    if (address.empty()) {
        imgRest->sprite = iconRestDefault;
        return;
    }
    // Entries are reused, so a picture that arrives for another restaurant is dropped.
    DownloadUtils(this).LoadRestaurantResouces(address, Bind([this, restId](Sprite picture) {
                                                   if (!data || data->rest_id != restId) return;
                                                   imgRest->sprite = picture ? picture : iconRestDefault;
                                               }));
}

// Unlock state and keys are read afresh rather than taken from Init's totals. Missing either gives
// the "not unlocked" notice before stars are considered, so the star notice appears only when
// stars are the last obstacle.
void WorldTourChildItem::OnClickBtnChoose() {
    if (WorldTourManager::IsFinished()) return WorldTourManager::ShowFinishedPopup();
    if (!data) return;
    const int restId = data->rest_id;
    if (IsUnlocked(restId) &&
        DataManager::GetRestaurantKeys(restId) >= APIItemMapSupport::GetKeyRequireToUnlockRest(restId)) {
        // With every condition met nothing happens; the entry's look changes only through Init.
        if (WorldTourManager::TotalStars() >= data->require_star) return;
        return Notice("Event/world_tour_not_enough_star_title", "Event/world_tour_not_enough_star_content",
                      {{"NUM", data->require_star}});
    }
    Notice("Event/world_tour_not_unlock_title", "Event/world_tour_not_unlock_content",
           {{"REST_NAME", APIItemMapSupport::GetNameRestI18(restId)}});
}

void WorldTourChildItem::OnClickBtnChooseUnLock() {
    if (WorldTourManager::IsFinished()) return WorldTourManager::ShowFinishedPopup();
    if (!data) return;
    int lvl = -1;
    int tier = -1;
    // Both values start at -1, and either one still being -1 means there is no level to recommend.
    // Levels count from 1, so a result of 2 presses levelItems[1]; a level beyond the list ends in
    // the max tier notice as well.
    WorldTourManager::FindRecommendLevel2(data->rest_id, lvl, tier);
    if (lvl != -1 && tier != -1 && lvl - 1 < static_cast<int>(levelItems.size())) {
        // Goes through the level's own click handler, so the lock, download and lives checks apply
        // as for a direct press.
        return levelItems[lvl - 1]->OnClickBtnLevel();
    }
    Notice("Event/world_tour_max_tier", "Event/world_tour_max_tier_content");
}

void WorldTourChildItem::UpdateAllLevelButtons() {
    for (const Ref<WorldTourLevelItem>& level : levelItems) level->UpdateLevelButtonBG();
}

void WorldTourLevelItem::Start() {
    btnLevel->onClick.Add(this, &WorldTourLevelItem::OnClickBtnLevel);
}

// The owner must already hold its record, since rest_id is read from it unchecked. levelNumber is
// the game level to be played, while worldTourLvl is the button's place within the restaurant;
// progress and labels use the place.
void WorldTourLevelItem::Init(Action action, int levelNumber, Ref<WorldTourChildItem> owner) {
    SetNormalBG();
    levelClickAction = std::move(action);
    controller = owner;
    currentLvl = levelNumber;
    const int restId = owner->data->rest_id;
    DataWorldTour& stages = *DataManager::GetDataModel().dataWorldTour;
    currentTier = stages.GetLevelStage(restId, worldTourLvl);
    for (const Ref<Text>& label : {txtLevelLock, txtLevel, txtLevel2}) label->SetText(std::to_string(worldTourLvl));
    const WorldTourUserRestData record = stages.GetModelData(restId);
    // Each place opens once the one before it has progress. With lvl1 at 2 and lvl2 at 0, places 1
    // and 2 are open and 3 is locked.
    const bool open = worldTourLvl == 1 || (worldTourLvl == 2 ? record.lvl1 > 0 : record.lvl2 > 0);
    open ? OnUnLock() : OnLock();
    // Stars light from the left: a currentTier of 2 shows the first two and hides the rest, which
    // also clears stars left by an earlier restaurant.
    for (size_t i = 0; i < stars.size(); ++i) stars[i]->SetActive(static_cast<int>(i) < currentTier);
}

void WorldTourLevelItem::OnLock() {
    locked = true;
    lvlLockRoot->SetActive(true);
    lvlOpenRoot->SetActive(false);
}

void WorldTourLevelItem::OnUnLock() {
    locked = false;
    lvlLockRoot->SetActive(false);
    lvlOpenRoot->SetActive(true);
}

void WorldTourLevelItem::SetChooseBG() {
    lvlChooseBG->SetActive(true);
    flareEffect->SetActive(true);
    lvlNormalBG->SetActive(false);
}

void WorldTourLevelItem::SetNormalBG() {
    lvlChooseBG->SetActive(false);
    flareEffect->SetActive(false);
    lvlNormalBG->SetActive(true);
}

// A locked button keeps the normal background that Init gave it. The comparison uses worldTourLvl
// because that is what StartPreparation hands to the window; currentLvl is a different number.
void WorldTourLevelItem::UpdateLevelButtonBG() {
    const Ref<UIWorldTour> window = UIWorldTour::Instance();
    if (!window || locked || !controller || !controller->data) return;
    const bool chosen =
        window->currentSelectedRestId == controller->data->rest_id && window->currentSelectedLevelId == worldTourLvl;
    chosen ? SetChooseBG() : SetNormalBG();
}

// The checks run in order and the first to fail answers the press, so lives are looked at only
// when the level could really be played.
void WorldTourLevelItem::OnClickBtnLevel() {
    if (WorldTourManager::IsFinished()) return WorldTourManager::ShowFinishedPopup();
    if (locked) return Notice("Event/world_tour_this_level_locked_title", "Event/world_tour_this_level_locked");
    if (!controller || !controller->data) return;
    const int restId = controller->data->rest_id;
    if (!IsUnlocked(restId)) return Notice("Event/world_tour_not_unlock_title", "Event/world_tour_not_unlock_content");
    if (!AssetBundleGamePlay::CheckHasBundleGamePlay(restId) && restId != kFirstRestaurant) {
        // Held by shared pointer so that copies of the callback share one flag; a second call of
        // chooseYes then does nothing.
        auto once = std::make_shared<bool>(false);
        UIUtils::ShowMsgBox({.title = "Event/world_tour_require_download_title",
                             .message = "Event/world_tour_require_download_content",
                             .yesText = "OK",
                             .chooseYes = [restId, once] {
                                 if (std::exchange(*once, true)) return;
                                 OpenNaviAndDownload(restId);
                             }});
        return;
    }
    if (currentTier >= kTopStage) return Notice("Event/world_tour_max_tier", "Event/world_tour_max_tier_content");
    const Action start = Bind([this, restId] { StartPreparation(restId); });
    if (WorldTourManager::IsUseNewLiveSystem()) {
        WorldTourHeartController::IsHasHeartOrInfinityHeart(start, OfferLives);
    } else {
        HeartController::IsHasHeartOrInfinityHeart(start, OfferLives);
    }
}

// The level's own row is copied, so that the tour's values never reach the normal level of that number; a level
// without a row is not played.
void WorldTourLevelItem::StartPreparation(int restId) {
    // The tier played is the one above the tier already won: currentTier 1 prepares tier 2. The
    // kTopStage check before this keeps the result at 3 or below.
    const int tier = currentTier + 1;
    std::optional<Gameplay::GameplayDataRow> row = WorldTourManager::MakeTourRow(restId, currentLvl, tier);
    // Returns before any shared field is written, so a missing row leaves the previous choice
    // intact.
    if (!row) return Notice("Event/world_tour_this_level_locked_title", "Event/world_tour_level_missing");
    // The shared fields are set before the goal window opens, so code run by its opening already
    // finds this level and tier.
    WorldTourManager::currentRest = WorldTourManager::lastRestPlayed = restId;
    WorldTourManager::currentLvl = currentLvl;
    WorldTourManager::worldTourLvl = worldTourLvl;
    WorldTourManager::currentTier = tier;
    WorldTourManager::currentGamePlayDataRow = row;
    if (const auto goal = PopupManager::Open<UILevelGoalWorldTour>(UIConstants::UILevelGoalWorldTour)) {
        goal->SetData(*row);
    }
    if (const Ref<UIWorldTour> window = UIWorldTour::Instance()) window->OnLevelSelected(restId, worldTourLvl);
}

// Static, with callbacks that capture only the position, so they do not depend on the level button
// still existing.
void WorldTourLevelItem::OpenNaviAndDownload(int restId) {
    // Navigation works with list positions, not restaurant ids, so the id is converted once for
    // both callbacks.
    const int position = APIItemMapSupport::GetIndexResById(restId);
    PopupManager::Instance()->OpenPopupWindows(
        UIConstants::UINavigation,
        [position](const Ref<UIPopWindows>& window) {
            if (const auto navigation = window.As<UINavigation>()) navigation->ScrollToIndex(position, false);
        },
        {},
        [position] {
            // The window is looked up again when this callback runs, and the download is skipped
            // if it has gone by then.
            if (const Ref<UINavigation> navigation = UINavigation::Instance()) navigation->Download(position, true);
        });
}

// Compares this mark's own tier with the one being played: for playedTier 2, mark 1 is done, mark
// 2 current and mark 3 locked. The restaurant and level do not affect the result.
void ItemStarLevelWorldTour::SetUI(int /*restId*/, int /*level*/, int playedTier) {
    if (tier < playedTier) {
        iconStar->sprite = sprStarDone;
        iconKhung->sprite = sprKhungDone;
        iconkey->SetActive(false);
    } else if (tier == playedTier) {
        iconStar->sprite = sprStarCurrent;
        iconKhung->sprite = sprKhungCurrent;
    } else {
        iconStar->sprite = sprStarLock;
        iconKhung->sprite = sprKhungLock;
    }
    node().SetLocalScale(1);
    txtTier->node().SetActive(true);
}
