/*
 * Draws one level button from saved progress and handles its press. InitData() sets the level
 * number, reads the progress, wires the clicks once and then draws look, stars and key marks from
 * those fields. The level path, a single shared object, holds the chosen level and how many levels
 * are open, so it must exist before a button is drawn or pressed. A press writes the choice back
 * to the path, redraws, and goes on to the level screen if a tier is left.
 */
#include "progression/level_select/level_item.h"

#include "data/save/data_manager.h"
#include "data/save/data_restaurant.h"
#include "level/play/gameplay_manager.h"
#include "progression/level_select/ui_select_level.h"
#include "progression/rules/api_item_map_support.h"
#include "progression/rules/api_level_support.h"
#include "ui/effects/effect_utils.h"
#include "ui/map_view/map_hud_view.h"
#include "ui/popups/popup_manager.h"
#include "ui/reward_boxes/chest_animation.h"
#include "ui/tips/tip_text.h"

using Map = APIItemMapSupport;

COMPONENT_FIELDS(LevelItem, indexItem, txtLevel, txtLvChoose, txtLvLock, txtKeyRequire, btnLevel, btnGiftBox,
                 Optional(btnNoteEndless), groupLvlOpen, groupLvlLock, groupIconLock, groupLvNext, groupKeyRequire,
                 bgUnlock, bgChoose, flareEffectGo, Optional(iconNoteEndless), Optional(imgNoteEndless),
                 sprIconNoteNormal, sprIconNoteLock, listStar, listKey, Optional(chestAnimation),
                 Optional(effectChestOpen), offsetSpawnEffectChestOpen);

namespace {

UISelectLevel& Path() {
    return *UISelectLevel::Instance();
}

// Where one, two and three stars stand.
const std::vector<std::vector<Vec2>> kStarArcs = {
    {{0, -100}}, {{-25, -100}, {25, -100}}, {{-48, -94.3f}, {0, -103.3f}, {48, -94.3f}}};

}  // namespace

void LevelItem::InitEvent() {
    // The flag is set in the same step as it is tested, so repeated InitData() calls on one button
    // add its handlers once.
    if (std::exchange(isInitEvent, true)) return;
    btnLevel->onClick.Add(this, &LevelItem::OnTapkButtonLevel);
    btnGiftBox->onClick.Add(this, &LevelItem::OnClickBtnGift);
    if (btnNoteEndless) btnNoteEndless->onClick.Add(this, &LevelItem::OnClickNoteEndless);
}

void LevelItem::ReadProgress() {
    _idRest = Gameplay::GameplayManager::CurrentRestaurant;
    // The saved stage counts finished tiers: 2 finished makes tier 3 the next one, and _maxTier +
    // 1 means that none is left.
    _tier = DataManager::GetLevelStage(_idRest, _level) + 1;
    _maxTier = Map::GetMaxStageRestaurant(_idRest);
    _maxLevelPlay = DataManager::GetRestaurantLevels(_idRest);
    _current_key = DataManager::GetRestaurantKeys(_idRest);
    // A level beyond the open ones asks for the last open level's requirement: with 12 open, level
    // 13 looks up level 12.
    _key_require = Map::GetNumKeyRequireLevel(std::min(_level, Path().NumLevelShow), _idRest);
    if (_key_require == -1 && (Map::IsInPreviousLastState(_idRest) || Map::CheckEnoughKeyToUnlockRest(_idRest))) {
        _key_require = Map::GetNumKeyToUnlockRest(_idRest);
    }
}

void LevelItem::InitData(int levelIndex) {
    _level = levelIndex + 1;
    ReadProgress();
    // Shared by all buttons and only raised here. If the saved count is 5 but level 7 has a star,
    // this button and those drawn after it treat 7 as reached.
    if (_tier > 1) lvMaxhaveStar = std::max(lvMaxhaveStar, _level);
    _maxLevelPlay = std::max(_maxLevelPlay, lvMaxhaveStar);
    InitEvent();

    groupLvlOpen->SetActive(false);
    if (Map::isShowingGiftBox) return;
    for (const Ref<Text>& label : {txtLevel, txtLvChoose, txtLvLock}) label->SetText(std::to_string(_level));
    OnSetTypeLevel();
}

void LevelItem::OnSetTypeLevel() {
    // Once a level is chosen, the path takes over the drawing. Before that the button redraws
    // itself, and a kept level of 0 or more wins over the recommended one.
    if (Path().LevelChoose != 0) {
        Path().SetNewBgLevel();
    } else {
        const int kept = Path().LevelGameLoseOrBackMap();
        Redraw(_maxLevelPlay, kept >= 0 ? kept : APILevelSupport::GetLevelRecoment(_idRest).NumLevel);
    }
    SetUpStar();
    SetLevelHasKey();
    CheckShowIconGiftBox();
}

// The key box below the list stands for the level after the open ones, so no button of the path shows a chest.
void LevelItem::CheckShowIconGiftBox() {
    if (_level > Path().NumLevelShow) {
        groupLvlOpen->SetActive(false);
        groupLvlLock->SetActive(false);
    }
    btnGiftBox->SetActive(false);
}

void LevelItem::Redraw(int levelsReached, int chosenLevel) {
    const bool isOpen = _level <= Path().NumLevelShow;
    // Chosen is tested first because such a level usually passes the second test too. With 4
    // levels reached and 5 chosen, level 5 is Chosen, level 4 is Passed and level 6 is Locked.
    SetLook(isOpen && _level == chosenLevel ? Look::Chosen : _level <= levelsReached + 1 ? Look::Passed : Look::Locked);
    // This comes after SetLook(), since it may hide a group that the look has just turned on.
    SetIconLevelLock();
}

void LevelItem::SetLook(Look look) {
    HideKeyCount();
    btnGiftBox->SetActive(false);
    groupLvlOpen->SetActive(look != Look::Locked);
    groupLvlLock->SetActive(look == Look::Locked);
    bgUnlock->SetActive(look == Look::Passed);
    bgChoose->SetActive(look == Look::Chosen);
    flareEffectGo->SetActive(look == Look::Chosen);
}

void LevelItem::SetIconLevelLock() {
    const UISelectLevel& path = Path();
    const bool isClosed = _level > path.NumLevelShow;
    if (isClosed) {
        groupLvlOpen->SetActive(false);
        groupLvlLock->SetActive(false);
    }
    // Levels past the open ones but within NumLevelShowNew show only a lock. With 10 open and 12
    // shown, levels 11 and 12 get it, while 13 loses its button and is the place for the endless
    // note.
    groupIconLock->SetActive(isClosed && _level <= path.NumLevelShowNew);
    btnLevel->SetActive(_level <= path.NumLevelShowNew);

    if (!iconNoteEndless) return;
    iconNoteEndless->SetActive(_idRest != 1 && _level == path.NumLevelShowNew + 1 && path.enableReplayLevel &&
                               path.totalStarEarn < path.totalStar);
    imgNoteEndless->sprite = _level > _maxLevelPlay + 2 ? sprIconNoteLock : sprIconNoteNormal;
}

void LevelItem::SetUpStar() {
    // At tier 3 there are 2 stars, placed 25 to the left and right by the second arc. A count
    // without an arc leaves the stars where they are.
    const int stars = _tier - 1;
    for (int index = 0; index < Count(listStar); ++index) {
        listStar[index]->SetActive(index < stars);
        if (index >= stars) continue;
        const bool wasLostOnce = DataManager::GetDataRes(_idRest)->IsContainInGameLoseData(_level, index + 1);
        wasLostOnce ? SetUpGreyStar(index) : SetUpStarNormal(index);
        if (IsIndexIn(kStarArcs, stars - 1)) listStar[index]->node().SetLocalPosition(kStarArcs[stars - 1][index]);
    }
}

void LevelItem::ShowStar(int index, const Sprite& sprite) {
    if (!IsIndexIn(listStar, index)) return;
    listStar[index]->sprite = sprite;
    // HideStar() turns off the image and not its node, so it has to be enabled again here.
    listStar[index]->SetEnabled(true);
}

void LevelItem::SetUpStarNormal(int index) {
    ShowStar(index, Path().sprStarNormal);
}
void LevelItem::SetUpGreyStar(int index) {
    ShowStar(index, Path().sprStarSilver);
}

void LevelItem::HideStar(int index) {
    if (IsIndexIn(listStar, index)) listStar[index]->SetEnabled(false);
}

void LevelItem::SetLevelHasKey() {
    bool found = false;
    for (int tier = 1; tier <= Count(listKey); ++tier) {
        // Only the nearest key still to be won is marked: at tier 2, with keys on tiers 2 and 3,
        // just tier 2 lights up. Tiers count from 1, the list from 0.
        const bool isNextKey =
            !found && tier >= _tier && tier <= _maxTier && Map::CheckLevelHasKey(_idRest, _level, tier);
        listKey[tier - 1]->SetActive(isNextKey);
        found |= isNextKey;
    }
}

void LevelItem::RunAnimUnlockLevel(int index) {
    node().SetLocalScale(0);
    // The delay grows with the index, 0.3 for index 3, so buttons appear one after another.
    EffectUtils::ScaleSimpleDelayTime(node(), 0.1f * static_cast<float>(index));
}

void LevelItem::OnTapkButtonLevel() {
    Press(true);
}

void LevelItem::Press(bool byPlayer) {
    UISelectLevel& path = Path();
    // The order of the checks matters. A closed level ignores the press, and one beyond the next
    // playable level only opens the lock notice; neither becomes the chosen level. A level with no
    // tier left is still chosen and redrawn before the tip appears.
    if (_level > path.NumLevelShow) return;
    if (_level > _maxLevelPlay + 1) {
        path.SetChestType(chestType);
        PopupManager::Open(UIConstants::UILevelLock);
        return;
    }
    path.LevelChoose = _level;
    OnSetTypeLevel();
    path.HideAnimHandBtnNextLv();
    if (byPlayer) Map::ResetCacheAutoLevel();
    if (_tier > _maxTier) return TipText::Create(node(), TipDirection::Up, "no_job_available");

    if (byPlayer) {
        // A level on its last tier does not count as the player's own choice, nor does the
        // recommended one. Both reset levelPlaying to 0 and leave idResPlaying as it was.
        const bool isOwnChoice = _tier < _maxTier && _level != APILevelSupport::GetLevelRecoment(_idRest).NumLevel;
        UISelectLevel::levelPlaying = isOwnChoice ? _level : 0;
        if (isOwnChoice) UISelectLevel::idResPlaying = _idRest;
    }
    OpenLevelScreen();
}

void LevelItem::OpenLevelScreen() {
    // The level screen opens only from this callback, which reads the level and tier when it runs.
    APILevelSupport::PlayOrOfferHearts(
        Bind([this] { MapHudView::Instance()->OnClickBtnLevel(_idRest, _level, _tier); }));
}

void LevelItem::OnClickNoteEndless() {
    PopupManager::Open(UIConstants::UINoticeEndless);
}
