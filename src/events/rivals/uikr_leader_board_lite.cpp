/*
 * Drives the small race board: a banner with a join button until the player has joined, the ranked
 * rows afterwards. Init binds a race, and UpdateContent picks the look and, once joined, fetches
 * the player's row and then the board. Join sends the request and on success runs UpdateContent
 * again. LateUpdate pins the player's row from listRankData and myItemIndex, while a timer writes
 * the time left. The race is held by plain pointer and not owned, so it has to outlive the board's
 * use of it and the pending requests.
 */
#include "events/rivals/uikr_leader_board_lite.h"

#include "data/rules/game_utils.h"
#include "events/rivals/event_base.h"
#include "events/rivals/kitchen_rival_event_manager.h"
#include "events/rivals/kr_event_listener.h"
#include "events/rivals/pinned_row.h"
#include "events/rivals/uikr_leader_board.h"
#include "events/rivals/uikr_leader_board_item.h"
#include "events/rivals/uikr_quest.h"
#include "events/rivals/uikr_rank_icon.h"
#include "foundation/events/notification_center.h"
#include "foundation/routines/mono_extensions.h"
#include "social/profile/profile_manager.h"
#include "social/teams/social_manager.h"
#include "ui/facade/ui_utils.h"
#include "ui/i18n/i18n_extension.h"

using KitchenRival::EventManager;

COMPONENT_FIELDS(UIKRLeaderBoardLite, pinItem, joinObj, bannerObj, txtTime, txtNoData, txtTitle, txtContent, imgTarget,
                 imgTextHeader, scrollView, btnStart, uiKRRankIcon);

void UIKRLeaderBoardLite::Start() {
    btnStart->onClick.Add(this, [this] {
        // The checks run in order: connection first, then the profile, then the join. When the
        // profile has to be changed, joining goes on from that popup's callback, provided this
        // board still exists.
        if (!GameUtils::HasInternet()) return UIUtils::NoInternetNotice();
        if (ProfileManager::NeedShowChangeProfile()) {
            const Ref<UIKRLeaderBoardLite> self = this;
            return OpenLockedProfile([self] {
                if (self) self->Join();
            });
        }
        Join();
    });
    NotificationCenter::DefaultCenter()->AddObserver(this, NotificationCenterEvent::MEMBER_DATA_LOAD, [this] {
        if (scrollView && scrollView->IsInitialized()) scrollView->RefreshShownItems();
    });
}

void UIKRLeaderBoardLite::OnDestroy() {
    NotificationCenter::DefaultCenter()->RemoveObserver(this, NotificationCenterEvent::MEMBER_DATA_LOAD);
    countTime.Stop();
}

void UIKRLeaderBoardLite::Init(KitchenRival::EventBase& race) {
    evtBase = &race;
    // The rows read their icon's event type from this shared copy, so it is set before
    // UpdateContent can fill any.
    UIKRLeaderBoard::eventData = race.currentEventData;
    const int kind = static_cast<int>(race.GetEventType());
    UpdateContent();
    // An earlier race's timer stops before the new one starts. The direct OnCountTime call fills
    // the text at once, because the timer first ticks after a second; a race already over gets
    // "Finished" and no timer.
    countTime.Stop();
    OnCountTime();
    if (race.currentEventData.GetTimeRemain() >= 1) {
        countTime = MonoExtensions::InvokeRepeatingSafe(
            this, [this] { OnCountTime(); }, WaitRealSeconds(1), WaitRealSeconds(1));
    }
    I18nExtension::SetTextI18n(txtTitle, Format("Event/event_kr_quest_type{}", kind), {}, true);
    I18nExtension::SetTextI18n(txtContent, Format("Event/event_kr_quest_content{}", kind), {}, true);
    const Ref<Image> badge = imgTarget;
    EventManager::LoadSprite(Format("icon_badge{}", kind), [badge](Sprite sprite) {
        if (badge && sprite) badge->sprite = sprite;
    });
    const Ref<Image> header = imgTextHeader;
    EventManager::LoadSprite(I18nExtension::GetTextI18n(Format("Event/event_kr_quest_type{}_lite_sprite", kind)),
                             [header](Sprite sprite) {
                                 if (header && sprite) header->sprite = sprite;
                             });
}

void UIKRLeaderBoardLite::OnCountTime() {
    const int left = evtBase ? evtBase->currentEventData.GetTimeRemain() : 0;
    if (left >= 1) return txtTime->SetText(GameUtils::GetTimeStringMapBtn(left));
    I18nExtension::SetTextI18n(txtTime, "Finished");
    // Ends the timer from within its own last tick; when no timer was started this changes nothing
    // on screen.
    countTime.Stop();
}

void UIKRLeaderBoardLite::UpdateContent() {
    if (!evtBase) return;
    // The rank icon is put in this state on each update and gets its place from ChangeState only
    // after the rows have loaded.
    uiKRRankIcon->DontJoinEvent(evtBase->GetEventType());
    const bool joined = evtBase->IsJoinEvent();
    joinObj->SetActive(joined);
    bannerObj->SetActive(!joined);
    if (!joined) return;
    const Ref<UIKRLeaderBoardLite> self = this;
    KitchenRival::EventBase* race = evtBase;
    race->GetLeaderBoardMe(
        [self, race](const KitchenRival::RankRow& me) {
            if (!self) return;
            // Without a row of the player's own the board is not requested at all and the no-data
            // text shows. The full board goes on in that case.
            if (!me) return self->txtNoData->SetActive(true);
            self->txtNoData->SetActive(false);
            race->GetLeaderBoard(
                [self, race, me](const std::optional<KitchenRival::RankRows>& rows) {
                    if (!self) return;
                    UIUtils::HideLoadIndicator();
                    auto list = EventManager::CreateListEventRankData(race->GetEventType(),
                                                                      rows.value_or(KitchenRival::RankRows{}), me,
                                                                      EventManager::listRewardConfig);
                    self->listRankData = std::move(list.rows);
                    // Stays -1 when the merged list does not hold the player's row, and LateUpdate
                    // then places no pin.
                    self->myItemIndex = -1;
                    for (int i = 0; i < Count(self->listRankData); ++i) {
                        if (self->listRankData[i] == list.me) self->myItemIndex = i;
                    }
                    SocialManager::GetMemberDataList(list.userIds);
                    self->scrollView->Reload(
                        Count(self->listRankData),
                        [self](int index) {
                            // The list calls this later, as rows scroll into view, and it reads
                            // the current listRankData and not a copy. The range check covers an
                            // index that no longer fits the data.
                            if (!self || index < 0 || index >= Count(self->listRankData)) return;
                            if (const auto row = self->scrollView->NewItem<UIKRLeaderBoardLiteItem>("item")) {
                                row->Init(self->listRankData[index]);
                            }
                        },
                        true);
                    self->uiKRRankIcon->ChangeState(*race, list.me);
                },
                false);
        },
        false);
}

void UIKRLeaderBoardLite::Join() {
    if (!evtBase) return;
    UIUtils::ShowLoadIndicator(5);
    const Ref<UIKRLeaderBoardLite> self = this;
    KitchenRival::EventBase* race = evtBase;
    // Copied now so that the answer needs neither the race pointer nor this board.
    const int id = race->eventId();
    const auto kind = race->GetEventType();
    KitchenRival::APIManager::SetJoinEvent(id, [self, id, kind](bool joined) {
        // A refused or failed join only shows the notice; the banner stays, so the player can tap
        // again.
        if (!joined) return UIUtils::UnexpectErrorNotice();
        // The status is updated before UpdateContent, which asks the race whether it is joined to
        // choose between banner and list. Listeners and tracking follow even if the board is gone
        // by then.
        EventManager::UpdateEventBaseJoinStatus(kind);
        EventManager::SetShowRedDot(id);
        if (self) self->UpdateContent();
        KREventListener::RaiseOnEventJoin();
        EventManager::TrackJoinEvent(id);
    });
}

// As on the full board, with the bottom limit a little lower.
void UIKRLeaderBoardLite::LateUpdate() {
    // The upper bound matters as well, since the index is used on listRankData when the pinned row
    // is filled.
    if (!pinItem || !scrollView || !scrollView->IsInitialized() || myItemIndex < 0 ||
        myItemIndex >= Count(listRankData)) {
        return;
    }
    KitchenRival::PinnedRow::TakeLimits(*scrollView, topItemPos, bottomItemPos);
    if (!topItemPos || !bottomItemPos) return pinItem->SetActive(false);
    // Empty while the list has no position for the row, which leaves Height to work from the
    // limits and lastPinPosY.
    const std::optional<Vec2> mine = KitchenRival::PinnedRow::RowTop(*scrollView, myItemIndex);
    const std::optional<float> at =
        KitchenRival::PinnedRow::Height(scrollView->ShownItemCount(), mine ? std::optional(mine->y) : std::nullopt,
                                        topItemPos->y, bottomItemPos->y, 3, lastPinPosY);
    if (!at) return pinItem->SetActive(false);
    // Filled only on becoming visible, or the medal and icon would be requested again every frame.
    if (!pinItem->node().IsActiveSelf()) {
        pinItem->SetActive(true);
        pinItem->Init(listRankData[myItemIndex]);
    }
    KitchenRival::PinnedRow::Place(pinItem->node(), *scrollView, *at);
}
