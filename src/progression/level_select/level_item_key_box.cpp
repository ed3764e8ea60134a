/*
 * Runs a level button in its other role, as the box that shows the key count and chest for the
 * level after the open ones. CheckShowIconGiftBox2() reads progress, swaps the level parts for the
 * chest and picks the chest's type, which it also passes to the level path. A tap claims the chest
 * when there are enough keys, and otherwise opens a window with the reward. The remaining methods
 * animate the chest, its count and a hint bubble.
 */
#include "data/save/data_manager.h"
#include "foundation/diagnostics/developer_seam.h"
#include "progression/key_prompts/ui_require_key_level.h"
#include "progression/level_select/level_item.h"
#include "progression/level_select/ui_select_level.h"
#include "progression/rules/api_item_map_support.h"
#include "ui/audio/audio_manager.h"
#include "ui/facade/ui_utils.h"
#include "ui/popups/popup_manager.h"
#include "ui/reward_boxes/chest_animation.h"
#include "ui/reward_popup/game_reward_controller.h"
#include "ui/tips/msg_indicator_controller.h"

using Map = APIItemMapSupport;

namespace {

UISelectLevel& Path() {
    return *UISelectLevel::Instance();
}

bool IsInLastStage(int restId) {
    return Map::IsInPreviousLastState(restId) || Path().NumLevelShow == Path().MaxLevel;
}

// The last chest is spent once its gift is claimed or the player is on to the next restaurant. The
// restaurant named by DeveloperSeam is exempt from the second test, and the state tested first
// overrides both.
bool IsLastChestSpent(int restId) {
    const bool hasMovedOn = Map::PlayerIsPlayRest(Path().idNextRest) && restId != DeveloperSeam::ResetRestaurant();
    return !Map::IsInPreviousLastState(restId) && (Map::GetKeyClaimGiftUnlockRest(restId) == 1 || hasMovedOn);
}

}  // namespace

void LevelItem::CheckShowIconGiftBox2(int level) {
    _level = level;
    // ReadProgress() uses _level, and SetKeyRequire() uses the counts it reads, so these steps
    // keep their order.
    ReadProgress();
    SetActive(true);
    for (const Ref<Node>& part : {groupLvlOpen, groupLvlLock, groupIconLock}) part->SetActive(false);
    btnLevel->SetActive(false);
    btnGiftBox->SetActive(true);
    InitEvent();
    SetKeyRequire();
    const Ref<GameRewardController> rewardPopup = GameRewardController::Instance();
    // The mark stays hidden while a reward popup exists whose reward is not yet claimed.
    groupLvNext->SetActive(!rewardPopup || rewardPopup->IsClaim());

    // A spent chest keeps its present skin and animation, and the type held by the path is not
    // changed.
    if (IsLastChestSpent(_idRest)) return;
    IsInLastStage(_idRest) || Map::CheckEnoughKeyToUnlockRest(_idRest) ? SetImgGiftBox() : SetStatusGiftBox();
}

void LevelItem::UseChest(ChestType type) {
    btnGiftBox->SetActive(true);
    chestType = type;
    chestAnimation->SetSkin(type);
    Path().SetScaleRouteFly(chestAnimation->node().LocalScale().x);
    Path().SetChestType(type);
}

void LevelItem::SetStatusGiftBox() {
    UseChest(ChestType::Normal);
    if (_current_key < _key_require) chestAnimation->PlayIdle();
}

void LevelItem::SetImgGiftBox() {
    UISelectLevel& path = Path();
    UseChest(ChestType::Special);
    btnGiftBox->node().SetSize({180, 180});
    const bool lacksKeys = _current_key < _key_require;
    // The jump invites a claim, so it needs enough keys and a restaurant that is not the last.
    lacksKeys || Map::IsLastRest(_idRest) ? chestAnimation->PlayIdle() : chestAnimation->PlayIdleJump();
    // The remainder gives the place in the row: 0 moves the marker to the right anchor, 2 leaves
    // it alone, and others move it to the left. With three to a row, levels 9, 10 and 11 give 0, 1
    // and 2.
    const int slot = _level % UISelectLevel::NumLevelPerRow;
    if (slot != 2)
        path.worlPosLevelGifBox->SetPosition(
            (slot == 0 ? path.worlPosLevelGifBoxRight : path.worlPosLevelGifBoxLeaft)->Position());
}

void LevelItem::ShowKeys(int keys) {
    txtKeyRequire->SetText(Format("{}/{}", keys, _key_require));
}

void LevelItem::HideKeyCount() {
    groupLvNext->SetActive(false);
    groupKeyRequire->SetActive(false);
}

void LevelItem::SetKeyRequireBox() {
    ShowKeys(_current_key);
    groupKeyRequire->SetActive(true);
}

void LevelItem::SetKeyRequire() {
    // With 12 levels open, only a box for level 13 shows a count.
    if (_level != Path().NumLevelShow + 1) return groupKeyRequire->SetActive(false);
    AddKey();
    SetKeyRequireBox();
    if (Map::lastLvPlay && Map::needPlayAddKeyAnim) ShowFakeKeyRequire();
}

// One key too few, until the won key has landed.
void LevelItem::ShowFakeKeyRequire() {
    // With 5 of 6 keys saved this shows 4/6, and with none it stays at 0. The box is remembered in
    // a shared field so that the true count can be put back on it.
    ShowKeys(std::max(_current_key - 1, 0));
    UISelectLevel::currentFakeKeyLevelItem = this;
}

void LevelItem::UpdateCurrentKeyRequire() {
    // The saved count is read afresh, because _current_key holds what it was at the last
    // ReadProgress().
    ShowKeys(DataManager::GetRestaurantKeys(_idRest));
}

void LevelItem::AddKey() {
    if (!chestAnimation) return;
    // The follow-up is set before the scaling starts, so that the chest returns to idling when it
    // ends.
    chestAnimation->SetEndScaleAction([chest = chestAnimation] { chest->PlayIdle(); });
    chestAnimation->PlayScale();
}

void LevelItem::OpenStagePreview() {
    const auto window = PopupManager::Open<UIRequireKeyLevel>(UIConstants::UIRequireKeyLevel);
    // The box stands one past the open levels, so a box at level 13 previews the reward of level
    // 12.
    if (window) window->Init(Map::GetRewardByLevel(_idRest, _level - 1));
}

void LevelItem::OnClickBtnGift() {
    // Having enough keys comes before the stage test, so a full count claims the chest in the last
    // stage too.
    if (_current_key >= _key_require) {
        CheckCallMiniGame();
    } else if (!IsInLastStage(_idRest)) {
        OpenStagePreview();
    } else if (const auto window = PopupManager::Open<UIRequireKeyLevel>(UIConstants::UIRequireKeyRestaurant)) {
        window->Init(Map::GetRewardLastStage(_idRest));
    }
}

void LevelItem::CheckCallMiniGame() {
    Path().ClaimFromKeyBox(node().Position());
}

void LevelItem::ShowAnimChestIfCollect() {
    if (_current_key >= _key_require) OpenStagePreview();
}

void LevelItem::OffChestWhenPlayRouteFly(Action onCompleted) {
    if (!chestAnimation) return;
    HideKeyCount();
    groupLvNext->SetLocalScale(1);
    onCompleted();
}

void LevelItem::OffChestWhenTutOpenChestClick(Action onCompleted) {
    if (!chestAnimation) return;
    if (effectChestOpen) {
        const Ref<Node> effect = Instantiate(effectChestOpen, node());
        effect->SetPosition(btnGiftBox->node().Position() + offsetSpawnEffectChestOpen);
        // The effect is a child of this button, so it needs a canvas with its own sorting to be
        // drawn at popup height.
        const Ref<Canvas> layer = effect->GetOrAddComponent<Canvas>();
        layer->overrideSorting = true;
        layer->sortingLayer = PopupManager::UI_LAYER;
        layer->sortingOrder = PopupManager::IncreasePopupOrder(1);
    }
    chestAnimation->PlayOpen(Bind([this, onCompleted] {
        HideKeyCount();
        onCompleted();
    }));
}

void LevelItem::ShowPopupInfor() {
    constexpr char kMessage[] = "infor_gift_box";
    constexpr float kSeconds = 2;
    // Taps while the bubble is showing are ignored, so it neither restarts nor stacks its timers.
    if (msgIndicatorCtrl && msgIndicatorCtrl->IsActiveSelf()) return;
    if (msgIndicatorCtrl) {
        msgIndicatorCtrl->InitMulti(kMessage);
    } else {
        // The bubble is created once and then reused. The lines below use msgIndicatorCtrl
        // directly, so this callback has to have run by the time CreateWithMulti() returns.
        const auto keep = Bind([this](Ref<MsgIndicatorController> bubble) { msgIndicatorCtrl = bubble; });
        MsgIndicatorController::CreateWithMulti(kMessage, {}, {}, {}, keep, Path().Panel);
    }
    const Ref<Animator> keyCount = groupKeyRequire->GetComponent<Animator>();
    keyCount->SetBool("warning", true);
    UIUtils::DelayCall(kSeconds, [keyCount] {
        // The button may be gone after two seconds, hence the test.
        if (keyCount) keyCount->SetBool("warning", false);
    });
    msgIndicatorCtrl->node().Child(0)->SetLocalScale(1.3f);
    msgIndicatorCtrl->OnShow(kSeconds);
    // In slot 2 the bubble is shifted one unit to the left.
    msgIndicatorCtrl->SetPosition(btnGiftBox->node().Position() + Vec2{indexItem == 2 ? -1.f : 0.f, 0.6f});
    AudioManager::Instance()->PlaySoundBtn();
}
