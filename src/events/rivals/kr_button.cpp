/*
 * Runs one race's button on the map. Setup hands over the race and restarts the countdown, then
 * either greys the button out or shows its emblem, red dot and place. Afterwards the join and rank
 * events of KREventListener refresh it, and a click leads to the unlock notice, the leaderboard or
 * the quest popup. When no time is left, the button hides itself and has EventManager fetch the
 * rewards.
 */
#include "events/rivals/kr_button.h"

#include "data/config/table_global.h"
#include "data/rules/game_utils.h"
#include "events/rivals/event_base.h"
#include "events/rivals/kitchen_rival_event_manager.h"
#include "events/rivals/kr_event_listener.h"
#include "events/rivals/uikr_leader_board.h"
#include "events/rivals/uikr_quest.h"
#include "events/rivals/uikr_rank_icon.h"
#include "foundation/routines/mono_extensions.h"
#include "ui/facade/ui_utils.h"
#include "ui/i18n/i18n_extension.h"
#include "ui/map_view/map_view.h"
#include "ui/message_box/msg_box_texture_controller.h"
#include "ui/popups/popup_manager.h"

using KitchenRival::EVENT_TYPE;
using KitchenRival::EventManager;

// evtBase and countTime are not listed, since Setup and UpdateTextTime fill them at run time.
COMPONENT_FIELDS(KRButton, eventType, redDot, skeletonGraphic, button, txtTime, controlPointObjects, uiKRRankIcon);

// The join event carries no race id, so every listening button refreshes on it; the rank event
// carries one, which OnRankMeLoaded compares with its own race.
void KRButton::Start() {
    button->onClick.Add(this, [this] { OnClickButton(); });
    KREventListener::onEventJoin.Add(this, [this] { OnEventJoin(); });
    KREventListener::onRankMeLoaded.Add(this, [this](int id) { OnRankMeLoaded(id); });
}

void KRButton::OnDestroy() {
    StopCountTime();
}

std::string KRButton::GetAnimationName(EVENT_TYPE eventType, const std::string& animationSuffix) {
    const char* name = eventType == EVENT_TYPE::GOLDEN_STAR_GALA  ? "kr_star"
                       : eventType == EVENT_TYPE::JOYOUS_JAMBOREE ? "kr_like"
                       : eventType == EVENT_TYPE::COMBO_MANIA     ? "kr_combo"
                                                                  : "";
    // An unknown kind yields an empty name even with a suffix, while COMBO_MANIA with
    // ANIMATION_IDLE gives "kr_combo_idle".
    if (!*name) return {};
    return name + animationSuffix;
}

void KRButton::Setup(const std::shared_ptr<KitchenRival::EventBase>& race, bool unlock) {
    // The race has to be stored first, because the countdown, the red dot and the rank all read
    // evtBase.
    evtBase = race;
    UpdateTextTime();
    // A locked button still counts down, as the timer was started above, but it asks for no rank.
    if (!unlock) return OnGreyOutUi();
    OnNormalUi();
    UpdateRank();
}

void KRButton::OnGreyOutUi() {
    if (skeletonGraphic) skeletonGraphic->Play(GetAnimationName(eventType, ANIMATION_GREYOUT), false);
    redDot->SetActive(false);
    uiKRRankIcon->HideRankImg();
    uiKRRankIcon->GreyOutBadge();
}

void KRButton::OnNormalUi() {
    if (skeletonGraphic) skeletonGraphic->Play(GetAnimationName(eventType), true);
    UpdateRedDot();
}

void KRButton::OnAnimIdle() {
    if (skeletonGraphic) skeletonGraphic->Play(GetAnimationName(eventType, ANIMATION_IDLE), true);
}

void KRButton::ResumeAnimBtn() {
    if (skeletonGraphic) skeletonGraphic->Play(GetAnimationName(eventType), true);
}

void KRButton::StopCountTime() {
    countTime.Stop();
}

void KRButton::UpdateTextTime() {
    // Setup may run again on the same button, so the old timer is stopped first; otherwise two
    // would tick side by side.
    StopCountTime();
    countTime =
        MonoExtensions::InvokeRepeatingSafe(this, [this] { OnCountTime(); }, WaitRealSeconds(0), WaitRealSeconds(1));
}

void KRButton::OnCountTime() {
    // Without a race the time left counts as 0, which takes the same path as a race that has
    // ended.
    const int left = evtBase ? evtBase->currentEventData.GetTimeRemain() : 0;
    // From 3600 seconds up the remaining time is shown; from 3599 down to 1 the closing text
    // replaces it.
    if (left >= 3600) return txtTime->SetText(GameUtils::GetTimeStringMapBtn(left));
    if (left > 0) return I18nExtension::SetTextI18n(txtTime, "GamePlay/level_time_close_text");
    // Stopping here lets the ending run once per countdown; further ticks would each queue another
    // reward fetch.
    StopCountTime();
    I18nExtension::SetTextI18n(txtTime, "Finished");
    SetActive(false);
    // The race has ended: its reward is fetched, and shown at once when nothing else is open.
    UIUtils::DelayCall(2, [] {
        // Neither callback captures the button, so the fetch does not depend on it still existing.
        EventManager::GetRewardEvent([](const std::optional<std::vector<int>>&) {
            if (PopupManager::Instance()->IsNoActivePopup()) EventManager::CanAutoPopupRewardEvents({})();
        });
    });
}

void KRButton::UpdateRank() {
    // The old place is hidden before anything else, so it does not linger when there is no race or
    // while the answer is awaited.
    uiKRRankIcon->HideRankImg();
    if (!evtBase) return;
    if (!evtBase->IsJoinEvent()) return uiKRRankIcon->DontJoinEvent(eventType);
    // The callback holds the race by shared pointer and tests the button before use, since the
    // button may be gone when the row arrives.
    const Ref<KRButton> self = this;
    const auto race = evtBase;
    race->GetLeaderBoardMe(
        [self, race](const KitchenRival::RankRow& row) {
            if (self && self->uiKRRankIcon) self->uiKRRankIcon->ChangeState(*race, row);
        },
        true);
}

void KRButton::OnRankMeLoaded(int eventID) {
    // evtBase is tested for null before its members are read, and a hidden button ignores the
    // event.
    if (!node().IsActiveInTree() || !evtBase || !evtBase->IsAvailable() || !evtBase->myEventRankData) return;
    if (eventID != evtBase->eventId()) return;
    uiKRRankIcon->ChangeState(*evtBase, evtBase->myEventRankData);
}

void KRButton::OnEventJoin() {
    UpdateRank();
    UpdateRedDot();
}

void KRButton::UpdateRedDot() {
    // A button without a race shows no dot.
    redDot->SetActive(evtBase && EventManager::IsShowRedDotBtn(evtBase->eventId()));
}

void KRButton::OnClickButton() {
    if (!evtBase) return;
    // The lock is checked before the connection, so a locked button explains itself offline too.
    if (!EventManager::IsUnLock()) {
        const std::string medal = Format("medal_unknown{}", static_cast<int>(eventType));
        UIUtils::ShowMsgUnlockEvent(MapView::Settings().kitchen_rival_unlock.value_or(LevelConfigure()),
                                    Format("Event/event_kr_quest_type{}", static_cast<int>(eventType)),
                                    [medal](Ref<MsgBoxTextureController> box) {
                                        EventManager::LoadSprite(medal, [box](Sprite sprite) {
                                            // The medal may finish loading after the box has
                                            // closed, hence the test of the box and its icon.
                                            if (box && box->imgIcon) box->imgIcon->sprite = sprite;
                                        });
                                    });
        return;
    }
    if (!GameUtils::HasInternet()) return UIUtils::NoInternetNotice();
    // The look is recorded under the race's id, so a later UpdateRedDot asks about the same race;
    // the dot on screen is switched off directly.
    EventManager::SetShowRedDot(evtBase->eventId());
    redDot->SetActive(false);
    // The race is looked up again by kind, because a login change may have replaced the one held
    // in evtBase.
    const auto race = EventManager::GetEventBase(eventType);
    if (!race) return;
    if (race->IsJoinEvent()) {
        if (const auto board = PopupManager::Open<UIKRLeaderBoard>(UIConstants::UIKRLeaderBoard)) board->Init(race, {});
        return;
    }
    if (const auto join = PopupManager::Open<UIKRQuest>(UIConstants::UIKRQuest)) join->Setup(race->currentEventData);
}

// Shrinks to 0.9, swells to 1.1 and settles at 1.0 in three steps of 0.15 seconds, so onFinish
// comes after about 0.45 seconds.
void KRButton::ZoomIcon(const Action& onFinish) {
    Tween::Sequence()
        .Append(Tween::Scale(&node(), 0.9f, 0.15f))
        .Append(Tween::Scale(&node(), 1.1f, 0.15f))
        .Append(Tween::Scale(&node(), 1.0f, 0.15f))
        .SetRealTime()
        .OnComplete([onFinish] {
            if (onFinish) onFinish();
        })
        .SetTarget(this);
}

Vec2 KRButton::GetTargetPos() const {
    // The landing point is the fourth control object; with fewer objects, or an empty fourth slot,
    // the button's own position serves.
    if (controlPointObjects.size() > 3 && controlPointObjects[3]) return controlPointObjects[3]->Position();
    return node().Position();
}

// The offsets grow with the distance d. From (0, 0) to (300, 400), d is 500 and the middle (150,
// 200), which gives (150, 205.5), (0, 5), (145, 205), (300, 400), (155, 205) and (300, 400). The
// start itself is not among the points.
std::vector<Vec2> KRButton::GetFlyPathPoints(Vec2 startPos) {
    const Vec2 target = GetTargetPos();
    const Vec2 middle{(startPos.x + target.x) / 2, (startPos.y + target.y) / 2};
    const float d = std::hypot(target.x - startPos.x, target.y - startPos.y);
    const std::vector<Vec2> path = {
        {middle.x, middle.y + 0.011f * d},
        {startPos.x, startPos.y + 0.01f * d},
        {middle.x - 0.01f * d, middle.y + 0.01f * d},
        target,
        {middle.x + 0.01f * d, middle.y + 0.01f * d},
        {target.x, target.y},
    };
    // Markers of the way's points, to look at it.
    const Ref<Node> parent = node().Parent() ? node().Parent()->Parent() : nullptr;
    // Markers hang on the button's grandparent; without one they are left out and the path is the
    // same.
    if (parent) {
        const std::pair<const char*, Vec2> marks[] = {{"startPos", startPos}, {"controlPoint", middle},
                                                      {"vectorA", path[1]},   {"vectorB", path[2]},
                                                      {"vectorC", path[4]},   {"vectorD", path[5]}};
        for (const auto& [name, at] : marks) {
            const Ref<Node> marker = UIUtils::CreateChildObject(name, parent, {});
            marker->SetSizeDelta({50, 50});
            marker->SetPosition(at);
        }
    }
    return path;
}
