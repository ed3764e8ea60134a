/*
 * Runs the tour's main screen: a recycled row of restaurants, the reward track, the event
 * countdown and two info bubbles. OnShow picks the newest playable restaurant, fills the list and
 * then the track, plays a pending star flight before checking rewards, and starts the countdown
 * and the first-time introduction. The list has a padding entry at each end, so restaurants sit at
 * positions from 1 while their data counts from 0. Two separate blockers hold back touches, one
 * for the opening and one for longer animations.
 */
#include "world_tour/screens/ui_world_tour.h"

#include "data/rules/game_utils.h"
#include "events/help/help_event_infor.h"
#include "events/tournament/msg_reward_infor.h"
#include "foundation/routines/mono_extensions.h"
#include "ui/audio/audio_manager.h"
#include "ui/facade/ui_utils.h"
#include "ui/guide/get_world_pos.h"
#include "ui/guide/tutorial_map_view.h"
#include "ui/i18n/i18n_extension.h"
#include "world_tour/lives/ui_world_tour_heart.h"
#include "world_tour/screens/world_tour_child_item.h"
#include "world_tour/tour/world_tour_manager.h"
#include "world_tour/track/ui_world_tour_progress.h"

COMPONENT_FIELDS(UIWorldTour, uiWorldTourHeart, availableRoot, finishedRoot, btnPlay, btnNext, btnPrev, btnInfor,
                 msgReward, msgInfor, txtMsgInfor, touchBlock, touchBlock2, uiWorldTourProgress, uiWorldTourFx,
                 helpEventInfor, progressRoot, txtTimer, scrollRect, rectPopup, rectRoot);
COMPONENT_FIELDS(UIWorldTourFx);

namespace {

constexpr float kOpeningBlock = 1.5f;
constexpr float kBubbleSeconds = 2;
constexpr float kIntroPause = 2.5f;
constexpr float kIntroPan = 3;
constexpr float kStarDelay = 1.5f;
constexpr float kStarRest = 0.8f;

// Only entries now shown and active can be returned; one that is scrolled away gives null, so
// callers move the list first or handle null.
Ref<WorldTourChildItem> EntryAt(const Ref<RecycledList>& list, int position) {
    const Ref<ListItem> item = list->ShownItem(position);
    return item && item->node().IsActiveInTree() ? item->GetComponent<WorldTourChildItem>() : nullptr;
}

}  // namespace

Ref<UIWorldTour> UIWorldTour::Instance() {
    return instance;
}

void UIWorldTour::Awake() {
    Base::Awake();
    instance = this;
}

void UIWorldTour::Start() {
    Base::Start();
    btnNext->onClick.Add(this, &UIWorldTour::OnClickBtnNext);
    btnPrev->onClick.Add(this, &UIWorldTour::OnClickBtnPrev);
    // Wrapped in a lambda because OnClickBtnInfor takes a callback, which a button press does not
    // supply.
    btnInfor->onClick.Add(this, [this] { OnClickBtnInfor(); });
    btnPlay->onClick.Add(this, &UIWorldTour::OnClickBtnPlay);
}

void UIWorldTour::OnDestroy() {
    // The bubble timers are started without a target, unlike the other delays here, so they are
    // stopped by hand.
    hideMsgInforTween.Kill();
    hideMsgRewardTween.Kill();
    Base::OnDestroy();
}

void UIWorldTour::OnShow() {
    Base::OnShow();
    UIUtils::StretchRectTransformParent(rectPopup);
    UIUtils::StretchRectTransformParent(rectRoot);
    // Uses the second blocker, so that the timer below cannot release a lock that the star flight
    // or the introduction holds on the first.
    LockTouch2();
    UIUtils::DelayCall(kOpeningBlock, Bind(&UIWorldTour::UnLockTouch2)).SetTarget(this);

    // The value -1 stands for not found in all four.
    int restId = -1;
    int lvl = -1;
    int tier = -1;
    int newest = -1;
    if (WorldTourManager::GetNewestRestCanPlay(restId, lvl, tier, newest)) {
        newestRestCanPlay = currentSelectedRestId = restId;
        currentSelectedLevelId = lvl;
    } else if (newest != -1) {
        newestRestCanPlay = newest;
    }

    // Missing tour data becomes an empty list, which leaves only the two padding entries.
    const std::vector<WorldTourResData>* rests =
        WorldTourManager::worldTourData ? WorldTourManager::worldTourData->GetRestData() : nullptr;
    Init(rests ? *rests : std::vector<WorldTourResData>{});

    // The track is filled before the test below, which asks it for its current item.
    uiWorldTourProgress->Init(WorldTourManager::listWorldTourRewardData.value_or(std::vector<WorldTourRewardData>{}),
                              progressRoot->Size().x, this);
    if (WorldTourManager::playAnimCollectStar && uiWorldTourProgress->GetCurrentProgressItem()) {
        // Cleared before the flight, so showing the screen again does not repeat it.
        WorldTourManager::playAnimCollectStar = false;
        // The reward check waits for the end of the flight, so that a reward does not appear
        // before the star has landed.
        PlayAnimCollectStar(Bind([this] { uiWorldTourProgress->CheckProgressReward(); }));
        if (const Ref<WorldTourProgressItem> next = uiWorldTourProgress->GetNextProgressItem()) {
            next->OnPlayAnimCircle();
        }
    } else {
        uiWorldTourProgress->CheckProgressReward();
    }
    SetTextTimeRemain();
    // Sets the text and the right root straight away, without relying on the repeating routine for
    // the first update.
    OnCountTime();
    CheckShowTut2();
    UpdateHeartUi();
}

void UIWorldTour::Init(const std::vector<WorldTourResData>& list) {
    // Keeps a copy, because the list asks for entries later, as the player scrolls.
    listWorldTourData = list;
    InitOrReloadScrollView();
}

void UIWorldTour::InitOrReloadScrollView() {
    // Adds the two paddings: 5 restaurants make 7 entries, with restaurants at 1 to 5 and padding
    // at 0 and 6.
    const int count = static_cast<int>(listWorldTourData.size()) + 2;
    // The list is initialised once with its entry callback; later shows only refill it, as the
    // count may have changed.
    if (!isInitScroll) {
        scrollRect->Init(count, Bind(&UIWorldTour::OnGetItemByIndex));
        isInitScroll = true;
    } else {
        scrollRect->Refill(count);
    }

    // Opens on the restaurant played last, or on the newest playable one if none was played. Once
    // the stars reach what the last restaurant requires, a returning player gets that last one.
    int openOn = WorldTourManager::lastRestPlayed;
    if (openOn == -1) {
        openOn = newestRestCanPlay;
    } else if (!listWorldTourData.empty() && WorldTourManager::TotalStars() >= listWorldTourData.back().require_star) {
        openOn = listWorldTourData.back().rest_id;
    }
    for (size_t k = 0; k < listWorldTourData.size(); ++k) {
        // Here k is the data index, so the restaurant itself is the entry at k + 1, and the entry
        // just before it goes to the start of the view.
        if (listWorldTourData[k].rest_id == openOn) MoveTo(static_cast<int>(k));
    }
    // This runs on every show, so the old handler is removed before it is added again.
    scrollRect->onSnapFinished.RemoveAll(this);
    scrollRect->onSnapFinished.Add(this, &UIWorldTour::UpdateNaviButtons);
    UpdateNaviButtons();
}

// The position goes to the view's start and the list settles at once on the entry nearest its snap point.
void UIWorldTour::MoveTo(int position) {
    scrollRect->MoveToItem(position, 0);
    scrollRect->FinishSnap();
}

void UIWorldTour::OnGetItemByIndex(int position) {
    const int count = static_cast<int>(listWorldTourData.size());
    // Positions outside the list and its paddings create no entry.
    if (position < 0 || position > count + 1) return;
    if (position == 0 || position == count + 1) {
        scrollRect->NewItem("world_tour_item_padding");
        return;
    }
    const Ref<ListItem> item = scrollRect->NewItem("world_tour_item");
    item->initialized = true;
    // Steps back over the leading padding: position 1 shows restaurant 0 of the data.
    item->GetComponent<WorldTourChildItem>()->Init(listWorldTourData[static_cast<size_t>(position - 1)]);
}

void UIWorldTour::OnClickBtnNext() {
    const int nearest = scrollRect->NearestSnapIndex();
    // The limit keeps the target off the closing padding: with 5 restaurants position 4 can still
    // move to 5, and 5 stays.
    if (nearest <= static_cast<int>(listWorldTourData.size()) - 1) scrollRect->SetSnapTarget(nearest + 1);
    UpdateNaviButtons();
}

void UIWorldTour::OnClickBtnPrev() {
    const int nearest = scrollRect->NearestSnapIndex();
    if (nearest > 0) scrollRect->SetSnapTarget(nearest - 1);
    UpdateNaviButtons();
}

void UIWorldTour::UpdateNaviButtons() {
    // Runs from 0 at the start to 1 at the end. At 0.05 only Next shows, at 0.5 both do, and at
    // 0.95 only Previous.
    const float value = scrollRect->NormalizedPosition().x;
    btnNext->node().SetActive(value <= 0.9f);
    btnPrev->node().SetActive(value >= 0.1f);
}

void UIWorldTour::OnClickBtnPlay() {
    const auto& steps = WorldTourManager::listWorldTourRewardData;
    // Without reward steps the end of the tour cannot be told, so the press does nothing.
    if (!steps || steps->empty()) return;
    // The last step is taken as the highest, so the reward list has to be in rising order of
    // stars.
    if (WorldTourManager::TotalStars() >= steps->back().star) {
        UIUtils::ShowMsgBox({.title = "Event/world_tour_complete_event_title",
                             .message = "Event/world_tour_complete_event_content",
                             .yesText = "OK"});
        return;
    }
    int restId = -1;
    int lvl = -1;
    int tier = -1;
    int newest = -1;
    // The result is not needed, because the ids tell the cases apart: an incomplete set falls back
    // to the newest restaurant's own button.
    WorldTourManager::GetNewestRestCanPlay(restId, lvl, tier, newest);
    if (restId == -1 || lvl == -1 || tier == -1) {
        PressEntryOf(newest, -1);
    } else {
        // Level ids count from 1 and the buttons from 0, so level 3 presses button 2.
        PressEntryOf(restId, lvl - 1);
    }
}

// The entry of the restaurant is brought into view and pressed: a level button, or its own when `levelIdx` is -1.
void UIWorldTour::PressEntryOf(int restId, int levelIdx) {
    const int position = WorldTourManager::FindIndexRest(restId);
    // Anything below 1 is no restaurant entry, as position 0 is the padding.
    if (position < 1) return;
    // Must come before EntryAt, since a recycled list has no entry to press for a position out of
    // view.
    MoveTo(position);
    const Ref<WorldTourChildItem> entry = EntryAt(scrollRect, position);
    if (!entry) return;
    if (levelIdx >= 0) {
        // A level with no button on the entry is ignored.
        if (levelIdx < static_cast<int>(entry->levelItems.size())) entry->levelItems[levelIdx]->OnClickBtnLevel();
    } else if (entry->IsUnlockedLook()) {
        entry->OnClickBtnChooseUnLock();
    } else {
        entry->OnClickBtnChoose();
    }
}

void UIWorldTour::OnClickBtnInfor(Action callback) {
    helpEventInfor->node().SetActive(true);
    // Replaces the callback each time, so a plain press does not run the one left by the
    // introduction.
    helpEventInfor->hideCallBack = callback;
}

void UIWorldTour::OnLevelSelected(int restId, int levelId) {
    currentSelectedRestId = restId;
    currentSelectedLevelId = levelId;
    UpdateAllLevelButtons();
}

void UIWorldTour::UpdateAllLevelButtons() {
    for (const Ref<ListItem>& item : scrollRect->ShownItems()) {
        if (!item->node().IsActiveInTree()) continue;
        // The paddings have no restaurant component and are passed over.
        if (const Ref<WorldTourChildItem> entry = item->GetComponent<WorldTourChildItem>())
            entry->UpdateAllLevelButtons();
    }
}

void UIWorldTour::ClickChooseRest1() {
    // Position 1 is the first restaurant; nothing happens while it is scrolled out of view.
    if (const Ref<WorldTourChildItem> entry = EntryAt(scrollRect, 1)) entry->OnClickBtnChooseUnLock();
}

void UIWorldTour::ShowRewardBubble(Vec2 position, const std::vector<GameRewardItem>& rewards,
                                   const WorldTourRewardData& data) {
    // The position identifies the reward: asking again at the place of the open bubble closes it.
    if (position == rewardInforPosition) {
        HideRewardBubble();
        return;
    }
    msgReward->node().SetActive(true);
    msgReward->node().SetPosition(position);
    rewardInforPosition = position;
    GameRewards shown;
    shown.config = rewards;
    msgReward->SetInfor(shown);
    msgReward->SetText(I18nExtension::GetTextI18n("Event/world_tour_collect_star", {{"NUM", data.star}}));
    msgReward->Show();
    // Only one of the two bubbles is open at a time; ShowMsgInfor does the same the other way
    // round.
    HideMsgInfor();
    // The old timer has to go, or it would cut the new bubble's two seconds short.
    hideMsgRewardTween.Kill();
    hideMsgRewardTween = UIUtils::DelayCall(kBubbleSeconds, Bind(&UIWorldTour::HideRewardBubble));
}

void UIWorldTour::HideRewardBubble() {
    // Forgets the place, so the same reward can be opened again.
    rewardInforPosition = {};
    msgReward->node().SetActive(false);
}

void UIWorldTour::ShowMsgInfor(Vec2 position, const std::string& text) {
    // Tested before the position is stored, or every call would look like a repeat and close the
    // bubble.
    if (position == msgInforPosition) {
        HideMsgInfor();
        return;
    }
    msgInforPosition = position;
    HideRewardBubble();
    msgInfor->SetPosition(position);
    msgInfor->SetActive(true);
    txtMsgInfor->SetText(text);
    AutoHideMsgInfor();
}

void UIWorldTour::AutoHideMsgInfor() {
    hideMsgInforTween.Kill();
    hideMsgInforTween = UIUtils::DelayCall(kBubbleSeconds, Bind(&UIWorldTour::HideMsgInfor));
}

void UIWorldTour::HideMsgInfor() {
    msgInforPosition = {};
    msgInfor->SetActive(false);
}

void UIWorldTour::OnPointerDown(const Pointer&) {
    // Both timers stop with their bubbles, so neither can close one opened afterwards.
    hideMsgInforTween.Kill();
    hideMsgRewardTween.Kill();
    HideRewardBubble();
    HideMsgInfor();
}

void UIWorldTour::LockTouch() {
    touchBlock->SetActive(true);
}

void UIWorldTour::UnLockTouch() {
    touchBlock->SetActive(false);
}

void UIWorldTour::LockTouch2() {
    touchBlock2->SetActive(true);
}

void UIWorldTour::UnLockTouch2() {
    touchBlock2->SetActive(false);
}

// Flies a star from the button of the level just played to the plane on the reward track. The
// first blocker holds for about 3.8 seconds: 1.5 before the flight, 1.5 for the flight with its
// own delay, and 0.8 after landing.
void UIWorldTour::PlayAnimCollectStar(Action callback) {
    const int position = WorldTourManager::FindIndexRest(WorldTourManager::currentRest);
    if (position < 1) {
        // The restaurant is not in the list, so there is nothing to animate and the reward check
        // goes ahead at once.
        if (callback) callback();
        return;
    }
    const Ref<WorldTourChildItem> entry = EntryAt(scrollRect, position);
    const Ref<WorldTourProgressItem> current = uiWorldTourProgress->GetCurrentProgressItem();
    if (!entry || !current) return;
    LockTouch();
    current->airPlane->MinusStar();
    // The tour level counts from 1: level 4 starts from button 3.
    const int button = WorldTourManager::worldTourLvl - 1;
    UIUtils::DelayCall(
        kStarDelay, Bind([this, entry, current, button, callback] {
            // Checked again because the entry or the track item may have gone during the delay.
            // The lock is released and the callback run here too, or the screen would stay
            // blocked.
            if (!entry || !current || button < 0 || button >= static_cast<int>(entry->levelItems.size())) {
                UnLockTouch();
                if (callback) callback();
                return;
            }
            uiWorldTourFx->node().SetPosition(entry->levelItems[button]->node().Position());
            uiWorldTourFx->node().SetActive(true);
            uiWorldTourFx->Fly(current->airPlane->imgBubble->Position(), Bind([this, current, callback] {
                                   // The item may also have gone during the flight; the unlocking
                                   // below does not depend on it.
                                   if (current) {
                                       current->airPlane->ScaleBubblePlane();
                                       current->airPlane->PlayStarAnim();
                                   }
                                   UIUtils::DelayCall(kStarRest, Bind([this, callback] {
                                                          UnLockTouch();
                                                          if (callback) callback();
                                                      }))
                                       .SetTarget(this);
                               }));
        }))
        .SetTarget(this);
}

void UIWorldTour::SetTextTimeRemain() {
    // Showing the screen again would otherwise leave two countdowns running.
    countDown.Stop();
    countDown =
        MonoExtensions::InvokeRepeatingSafe(this, [this] { OnCountTime(); }, WaitRealSeconds(0), WaitRealSeconds(1));
}

void UIWorldTour::OnCountTime() {
    const int64_t seconds = WorldTourManager::GetTimeRemain();
    if (seconds < 1) {
        I18nExtension::SetTextI18n(txtTimer, "Finished");
        // Nothing is left to count, so the routine ends and the finished view stays.
        countDown.Stop();
        OnEventFinished();
        return;
    }
    txtTimer->SetText(GameUtils::GetTimeString2(static_cast<int>(seconds)));
    OnEventAvailable();
}

void UIWorldTour::OnEventFinished() {
    finishedRoot->SetActive(true);
    availableRoot->SetActive(false);
}

void UIWorldTour::OnEventAvailable() {
    finishedRoot->SetActive(false);
    availableRoot->SetActive(true);
    btnPlay->node().SetActive(true);
}

void UIWorldTour::CheckShowTut2() {
    const WorldTourEventData* event = WorldTourManager::event_data();
    if (event && !WorldTourManager::IsShowTut(event->id)) {
        LockTouch();
        // Marked as seen before it plays, so closing the screen halfway does not bring the
        // introduction back for this event.
        WorldTourManager::SetShowTut(event->id);
        // The introduction ends by opening the help itself, so this mark keeps the branch below
        // from opening it again on a later visit.
        WorldTourManager::SetShowTutIntro();
        PlayIntroduction();
    } else if (!WorldTourManager::IsShowTutIntro()) {
        OnClickBtnInfor();
        WorldTourManager::SetShowTutIntro();
    }
}

// Both views jump to their ends and pan back to their starts, and then the help opens.
void UIWorldTour::PlayIntroduction() {
    // Comes to 7.5 seconds until the help: 2.5 of waiting, 1 at the far end, 3 of panning and 1 of
    // rest.
    UIUtils::DelayCall(kIntroPause, Bind([this] {
                           // The position after the last restaurant is the closing padding.
                           MoveTo(static_cast<int>(listWorldTourData.size()) + 1);
                           uiWorldTourProgress->ForceMoveScrollToEnd();
                           UIUtils::DelayCall(
                               1, Bind([this] {
                                   Tween::Value(1, 0, kIntroPan, Bind([this](float value) {
                                                    scrollRect->SetHorizontalPosition(value);
                                                    uiWorldTourProgress->scrollRect->SetHorizontalPosition(value);
                                                }))
                                       .SetRealTime()
                                       .SetTarget(this)
                                       .OnComplete(Bind(&UIWorldTour::UnLockTouch));
                                   Tween::Value(1, 0, kIntroPan, Bind([this](float value) {
                                                    // Turns the blocker on again with each update, while
                                                    // the tween above releases it at its end. The final
                                                    // release comes with the help, a second after this
                                                    // tween completes.
                                                    touchBlock->SetActive(true);
                                                    uiWorldTourProgress->scrollRect->SetHorizontalPosition(value);
                                                }))
                                       .SetRealTime()
                                       .SetTarget(this)
                                       .OnComplete(Bind([this] {
                                           UIUtils::DelayCall(1, Bind([this] {
                                                                  UnLockTouch();
                                                                  // The bubble tutorial is handed over as the help's
                                                                  // hide callback, so the two do not overlap.
                                                                  OnClickBtnInfor(Bind(&UIWorldTour::CheckTutBubble));
                                                              }))
                                               .SetTarget(this);
                                       }));
                               }))
                               .SetTarget(this);
                       }))
        .SetTarget(this);
}

void UIWorldTour::CheckTutBubble() {
    TutorialMapView* const tutorials = TutorialMapView::Find();
    if (!tutorials || !tutorials->CheckHasTutWorldTour()) return;
    if (const Ref<WorldTourChildItem> entry = EntryAt(scrollRect, 1)) {
        // Entries are reused, so the component may be there already; it is added and named once.
        if (!entry->tutRoot->GetComponent<GetWorldPos>()) {
            entry->tutRoot->AddComponent<GetWorldPos>()->ConfigureName = "world_tour_item";
        }
    }
    // Comes after the entry is prepared, so the component is in place when the tutorial starts.
    tutorials->ActiveTutorial();
}

void UIWorldTour::UpdateHeartUi() {
    uiWorldTourHeart->node().SetActive(WorldTourManager::IsUseNewLiveSystem());
}

void UIWorldTourFx::Fly(Vec2 endPosition, Action callback) {
    // Ends a flight still under way, so two tweens do not pull the star in different directions.
    flight.Kill();
    flight = Tween::Move(Ref<Node>(&node()), endPosition, 1)
                 .SetDelay(0.5f)
                 .SetRealTime()
                 .SetTarget(this)
                 .OnComplete(Bind([this, callback] {
                     // Switched off before the callback, which is then free to show the star
                     // again.
                     node().SetActive(false);
                     if (callback) callback();
                 }));
}
