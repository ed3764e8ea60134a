/*
 * Handles a restaurant's keys and its last chest, from the won key's flight to the opening of the
 * next restaurant. The map, the key box and the unlock button each check IsLastChestDue and then
 * go through PayLastChest, which stores the claim before any show begins. After the chest, the
 * first two reset the path and lead to the restaurant list, either plainly or through a pending
 * tutorial. The key's flight is separate: RunEffectAddKey starts it, FlyKey picks the target, and
 * the landing updates the counts and scrolls the path.
 */
#include "data/rules/game_utils.h"
#include "data/save/data_manager.h"
#include "data/save/data_restaurant.h"
#include "foundation/events/notification_center.h"
#include "progression/key_prompts/collect_key.h"
#include "progression/level_select/level_item.h"
#include "progression/level_select/ui_select_level.h"
#include "progression/navigation/ui_navigation.h"
#include "progression/rules/api_item_map_support.h"
#include "progression/rules/api_level_support.h"
#include "ui/audio/audio_manager.h"
#include "ui/effects/effect_utils.h"
#include "ui/facade/gift_box_args.h"
#include "ui/facade/ui_utils.h"
#include "ui/guide/tutorial_map_view.h"
#include "ui/guide/tutorial_model.h"
#include "ui/map_view/map_view.h"
#include "ui/popups/popup_manager.h"
#include "ui/reward_boxes/chest_animation.h"
#include "ui/reward_flight/route_setup.h"

using Map = APIItemMapSupport;

namespace {

bool IsNavigationOpen() {
    return PopupManager::Instance()->IsActivePopup(UIConstants::UINavigation);
}

// An empty result means that no map tutorial is waiting. CurrentTutorial is read only after the
// check has found one.
std::string PendingMapTutorial() {
    TutorialMapView* const tutorials = TutorialMapView::Find();
    const bool isPending = tutorials && tutorials->CheckHasTutorialByLevel(LocationTutorial::Map, -1, -1);
    return isPending ? tutorials->CurrentTutorial()->key_tut : "";
}

// The guide walks through the unlocking of the third restaurant, the first to be downloaded, at its place in the list.
void OpenNavigationForTutorial(int position, bool withKeyFlight) {
    const auto navigation = PopupManager::Open<UINavigation>(UIConstants::UINavigation);
    if (!navigation) return;
    // The download runs later, from the key animation or once the list is shown, so the list is
    // tested again at that moment.
    const Action download = [navigation, position] {
        if (navigation) navigation->Download(position, true);
    };
    navigation->ScrollToIndex(position, false);
    if (withKeyFlight) {
        navigation->AddFocusToItem(position);
        // The highlighted restaurant is the one just before the target: for position 3 it is the
        // one at index 2.
        navigation->SetHightLightMapId(Map::GetIdRestaurantByIndex(position - 1));
        navigation->PlayAnimKeyUnLockRest(download);
    } else {
        navigation->onShowCallBack = download;
    }
}

// Works like the tutorial's version, but finds the position from the restaurant's id. The callback
// given to Open refreshes the recommended levels before it lets the map bring up its own popups.
void OpenNavigationToUnlock(int restId, bool withKeyFlight) {
    const auto navigation = PopupManager::Open<UINavigation>(UIConstants::UINavigation, {}, [] {
        APILevelSupport::GetListLevelRecoment();
        if (const auto map = MapView::Instance()) map->CanAutoPopLists();
    });
    if (!navigation) return;
    const int position = Map::GetIndexResById(restId);
    const Action download = [navigation, position] {
        if (navigation) navigation->Download3(position);
    };
    navigation->ScrollToIndex(position, withKeyFlight);
    if (withKeyFlight) {
        navigation->PlayAnimKeyUnLockRest(download);
    } else {
        navigation->onShowCallBack = download;
    }
}

}  // namespace

// Takes one of three ways: the claim starts, the coming-soon callback runs, or onDontShowGift
// runs. A claim is tried only with all keys and autoShowGiftBox set, so the missing-keys message
// in CheckClaimLastStage is not reached from here. Whichever way is taken, the unlock group is
// hidden and the next button refreshed.
void UISelectLevel::CheckShowAnimGiftBox(bool autoShowGiftBox, Action onDontShowGift, Callback<int> onShowComingSoon) {
    const int restId = idCurrentRest;
    const bool hasAllKeys = Map::CheckEnoughKeyToUnlockRest(restId);
    const bool isClaiming = hasAllKeys && autoShowGiftBox && CheckClaimLastStage([=] { onShowComingSoon(restId); });
    if (!isClaiming) {
        const bool isEndOfMap = hasAllKeys && idNextRest == -1 && (onShowComingSoon || !autoShowGiftBox);
        isEndOfMap ? onShowComingSoon(restId) : onDontShowGift();
    }
    groupBtnUnlock->SetActive(false);
    CheckShowBtnNextLevel();
}

// PayLastChest sets the claim mark tested here, so a second tap finds the chest no longer due.
// Having played the next restaurant also rules the chest out.
bool UISelectLevel::IsLastChestDue() const {
    return Map::CheckEnoughKeyToUnlockRest(idCurrentRest) && Map::GetKeyClaimGiftUnlockRest(idCurrentRest) < 1 &&
           !Map::PlayerIsPlayRest(idNextRest);
}

// The mark, the unlock and the goods are stored in one frame, so that leaving during the show loses none of them.
// Only the map's claim unlocks the next restaurant; after the key box or the unlock button, the list's entry that is
// pressed for it does. The unlock button leaves the next restaurant's opening gift as it was.
void UISelectLevel::PayLastChest(Vec2 from, LastChestClaim claim, Action onClaimed, bool showChest) {
    // Read once, so that the goods saved and the goods shown in the chest are the same.
    const GameRewards rewards = Map::GetRewardLastStage(idCurrentRest);
    const char* changeType = claim == LastChestClaim::UnlockButton ? "UNLOCK_REST" : "REWARD_LAST_STAGE";
    const Json analyticDatas = {{"change_type", changeType}, {"location", "MAP"}};
    Map::SetKeyClaimGiftUnlockRest(idCurrentRest);
    // With -1 there is no next restaurant to prepare, and only the mark and the goods are stored.
    if (idNextRest != -1 && claim != LastChestClaim::UnlockButton) {
        DataManager::GetDataRes(idNextRest)->SetNeedShowRewardOpen(1);
        if (claim == LastChestClaim::Map) Map::UpdateKeyUnlockForRest(idNextRest);
    }
    GameUtils::SaveGameRewards(rewards, false, analyticDatas);

    // Without a chest onClaimed is not run, so such a caller has to refresh the path itself, as
    // OnClickBtnUnlock does.
    if (!showChest) return;
    // A chest that cannot load runs the claim itself.
    UIUtils::CreateChest({.routeSetup = Qavi::Tools::RouteSetup::From(from, 0.5f),
                          .gameReward = rewards,
                          .onClaimCb = onClaimed,
                          .addImmediately = false,
                          .analyticDatas = analyticDatas,
                          .chestType = ChestType::Special});
}

// Refuses while the restaurant list is open, while keys are missing, or when the chest is not due.
// A true result means that the goods are already stored and that the rest follows when the chest
// is claimed.
bool UISelectLevel::CheckClaimLastStage(Action showCommingSoon) {
    if (IsNavigationOpen()) return false;
    if (!Map::CheckEnoughKeyToUnlockRest(idCurrentRest)) {
        Map::ShowMessage("comming_soon");
        return false;
    }
    if (!IsLastChestDue()) return false;

    itemLevelKey->OffChestWhenTutOpenChestClick();
    SetRewardLastStage();
    // The screen may be gone when the chest is claimed, hence the IsAlive test. ResetLevel reads
    // idNextRest again before it is compared with -1.
    PayLastChest(node().Position(), LastChestClaim::Map, Bind([this, showCommingSoon] {
                     if (!IsAlive()) return;
                     ResetLevel();
                     if (idNextRest == -1) return showCommingSoon();
                     UINavigation::SetMapIdPlayAnim(idNextRest);
                     LeadToNextRestaurant(true);
                 }));
    return true;
}

// A waiting map tutorial blocks this way of claiming. Afterwards the list opens without the key's
// flight, and at the end of the map only the path is reset.
void UISelectLevel::ClaimFromKeyBox(Vec2 from) {
    if (!PendingMapTutorial().empty() || !IsLastChestDue()) return;
    SetRewardLastStage();
    PayLastChest(from, LastChestClaim::KeyBox, Bind([this] {
                     if (!IsAlive()) return;
                     ResetLevel();
                     if (idNextRest != -1) LeadToNextRestaurant(false);
                 }));
}

// Two tutorials replace the usual way to the list. For "unlock_rest3" the list opens at position 3
// before the tutorial is activated; for "finish_minigame" the tutorial starts without the list.
void UISelectLevel::LeadToNextRestaurant(bool withKeyFlight) {
    const std::string tutorial = PendingMapTutorial();
    if (tutorial != "finish_minigame" && tutorial != "unlock_rest3")
        return OpenNavigationToUnlock(idNextRest, withKeyFlight);

    UIUtils::ClearAllGiftBox();
    if (tutorial == "unlock_rest3") OpenNavigationForTutorial(3, withKeyFlight);
    TutorialMapView::Get().ActiveTutorial();
}

void UISelectLevel::OnClickBtnUnlock() {
    if (IsNavigationOpen()) return;
    if (!Map::CheckEnoughKeyToUnlockRest(idCurrentRest)) {
        PopupManager::Open(UIConstants::UIRequireKeyRestaurant);
    } else if (idNextRest == -1) {
        Map::ShowMessage("comming_soon");
    } else if (IsLastChestDue()) {
        // An empty reward is still marked as claimed, but brings up no chest and posts no message.
        // The path is reset at once in both cases, as no callback is passed.
        const bool hasReward = Map::GetRewardLastStage(idCurrentRest).HasReward();
        PayLastChest(btnUnlock->node().Position(), LastChestClaim::UnlockButton, nullptr, hasReward);
        if (hasReward) NotificationCenter::DefaultCenter()->PostNotification("MSG_UNLOCK_REST", {idNextRest});
        ResetLevel();
    }
}

// Animates the levels that are drawn beyond the open ones. With 12 open and 15 drawn, levels 13,
// 14 and 15 get steps 1, 2 and 3; a level whose row is out of view is skipped.
void UISelectLevel::RunFxOpenLevel() {
    for (int index = 1; index <= NumLevelShowNew - NumLevelShow; ++index) {
        if (const Ref<LevelItem> item = GetLevelItemByLevelIndex(NumLevelShow + index)) item->RunAnimUnlockLevel(index);
    }
    APILevelSupport::GetListLevelRecoment();
}

void UISelectLevel::UpdateRequireKey() {
    if (currentFakeKeyLevelItem) currentFakeKeyLevelItem->UpdateCurrentKeyRequire();
}

// Scrolls to the won level first, as the key starts from its button; without a button there is no
// flight. Whether the next restaurant can be played is noted now, before the half-second wait, and
// handed on to FlyKey.
void UISelectLevel::RunEffectAddKey() {
    const Ref<Node> wonLevel = Map::lastLvPlay ? GetItemWithLevel(Map::lastLvPlay->NumLevel) : nullptr;
    if (!wonLevel) return;
    const Ref<CollectKey> key = Instantiate(keyTemplate, node());
    key->node().SetPosition(wonLevel->Position());
    const bool nextCanPlay = Map::RestCanPlayNow(idNextRest);
    Map::isRunFxAddKey = true;
    AudioManager::Instance()->PlayMusicNormal(TypeAudio::Tik_Tok);
    UIUtils::DelayCall(0.5f, Bind([=, this] { FlyKey(key, nextCanPlay); }));
}

void UISelectLevel::FlyKey(Ref<CollectKey> key, bool nextCanPlay) {
    // Lowered before the key is tested, so that a key lost during the wait cannot leave the flag
    // raised.
    Map::isRunFxAddKey = false;
    if (!key) return;
    Map::needPlayAddKeyAnim = false;
    // The key goes to the chest only while the next restaurant is closed and the key box is
    // visible; otherwise it flies to the next-level button.
    const bool toChest = !nextCanPlay && itemLevelKey->IsActiveInTree();
    key->StartEffect(toChest ? itemLevelKey->chestAnimation->node() : btnNextLevel->node(), Bind([this] {
                         itemLevelKey->SetKeyRequire();
                         EffectUtils::ScaleSimple(itemLevelKey->btnGiftBox->node());
                         ScrollAfterKeyFlight();
                         UpdateRequireKey();
                     }));
}

// After level 6 the path moves on to level 7 in the next row; after level 5 it stays at 5. The
// last played level is cleared at the end because it picks the target above, and later scrolls
// then use the recommendation.
void UISelectLevel::ScrollAfterKeyFlight() {
    if (Map::lastLvPlay) {
        const int level = Map::lastLvPlay->NumLevel;
        ScrollToLevel(level % NumLevelPerRow == 0 ? level + 1 : level);
    } else {
        ScrollToLevelRecoment();
    }
    Map::ClearLastLevelPlay();
}
