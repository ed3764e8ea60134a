/*
 * Runs a race's full board popup: loads the rows, lists them, counts down the time left and can
 * play the gift of the player's place. Init asks for the player's own row first and the board
 * second, then stores the merged result in listRankData, myRankData and myItemIndex. The list, the
 * header gift, the pinned row and the reward methods read those three, so PlayerRewards and
 * CheckRewardEndEvent belong after onLoaded. LateUpdate moves the pinned row with the scrolling,
 * while the countdown switches the popup between its running and ended looks.
 */
#include "events/rivals/uikr_leader_board.h"

#include "data/rules/game_utils.h"
#include "events/rivals/event_base.h"
#include "events/rivals/kitchen_rival_event_manager.h"
#include "events/rivals/pinned_row.h"
#include "events/rivals/uikr_leader_board_item.h"
#include "events/tournament/help_infor.h"
#include "events/tournament/msg_reward_infor.h"
#include "foundation/events/notification_center.h"
#include "foundation/routines/mono_extensions.h"
#include "progression/level_select/ui_select_level.h"
#include "server/login/data_login_utils.h"
#include "social/teams/social_manager.h"
#include "ui/audio/audio_manager.h"
#include "ui/effects/effect_utils.h"
#include "ui/facade/gift_box_args.h"
#include "ui/facade/ui_utils.h"
#include "ui/i18n/i18n_extension.h"
#include "ui/reward_popup/game_reward_controller.h"

using KitchenRival::EventManager;

COMPONENT_FIELDS(UIKRLeaderBoard, imgTextHeader, imgTarget, imgGift, blockTouch, finishObj, pinItem, uiHelpInfor,
                 msgReward, btnGift, btnPlay, btnInfor, txtRank, txtNoData, txtTime, txtTitle, txtContent, scrollView,
                 decorObj, spriteGifts, scrollViewAnchorPosY, scrollViewAnchorPosYFinish);

namespace {

// A sprite named by a term's text, as the title pictures of the races are.
void LoadNamedSprite(int kind, const Ref<Image>& image) {
    // The translated text is itself the sprite's name: kind 2 looks up
    // "Event/event_kr_quest_type2_sprite" and loads whatever sprite that text names, so the
    // picture can differ by language.
    const std::string name = I18nExtension::GetTextI18n(Format("Event/event_kr_quest_type{}_sprite", kind));
    EventManager::LoadSprite(name, [image](Sprite sprite) {
        // An empty sprite leaves the present picture alone. The native size comes from the sprite,
        // so it is applied after the assignment.
        if (!image || !sprite) return;
        image->sprite = sprite;
        image->SetNativeSize();
    });
}

}  // namespace

void UIKRLeaderBoard::OnEnable() {
    Base::OnEnable();
    // OnEnable can run more than once on the same popup. Without removing this object's handlers
    // first, each run would add another one and a single tap would act several times.
    btnPlay->onClick.RemoveAll(this);
    btnPlay->onClick.Add(this, [this] {
        OnClickBtnClose();
        if (const auto path = UISelectLevel::Instance()) path->OnClickBtnNextLevel();
    });
    btnInfor->onClick.RemoveAll(this);
    btnInfor->onClick.Add(this, [this] {
        if (!race) return;
        const int kind = static_cast<int>(race->GetEventType());
        uiHelpInfor->SetupUI("Event/event_kr_help_text1", Format("Event/event_kr_help_text_event{}", kind),
                             "Event/event_kr_help_text3");
        // The help panel is captured by itself and opened only in the callback, so it appears with
        // its icon already set.
        const auto help = uiHelpInfor;
        EventManager::LoadIconEvent(race->GetEventType(), "", [help](Sprite icon) {
            if (!help) return;
            help->SetUpSprite({}, icon);
            help->SetActive(true);
            help->Show();
        });
    });
    // The bubble plays the tap's sound.
    btnGift->onClick.RemoveAll(this);
    btnGift->onClick.Add(this, [this] {
        if (!myRankData || !myRankData->reward_config) return;
        const auto& items = myRankData->reward_config->GetRewards();
        ShowRewardInfor(btnGift->node().Position() + Vec2{-2, 1},
                        GameRewards{items.value_or(std::vector<GameRewardItem>{})}, 0);
    });
    // Rows take names from the member cache when they are filled, so those drawn before the data
    // arrived have to be filled again.
    NotificationCenter::DefaultCenter()->AddObserver(this, NotificationCenterEvent::MEMBER_DATA_LOAD, [this] {
        if (pinItem && pinItem->node().IsActiveSelf() && myRankData) pinItem->Init(myRankData, this);
        if (scrollView && scrollView->IsInitialized()) scrollView->RefreshShownItems();
    });
}

void UIKRLeaderBoard::OnDestroy() {
    NotificationCenter::DefaultCenter()->RemoveObserver(this, NotificationCenterEvent::MEMBER_DATA_LOAD);
    // Stopped here so that no further tick reaches the texts of a destroyed popup.
    countTime.Stop();
    Base::OnDestroy();
}

void UIKRLeaderBoard::Init(const std::shared_ptr<KitchenRival::EventBase>& bound, const Action& onLoaded) {
    race = bound;
    if (!race) return;
    // This copy is static and shared: the rows read their icon's event type from it, so it has to
    // be set before any row is filled.
    eventData = race->currentEventData;
    const int kind = static_cast<int>(race->GetEventType());
    LoadNamedSprite(kind, imgTextHeader);
    UIUtils::ShowLoadIndicator(5);
    // Hidden until ShowMyPlace knows the player's place, or a reused popup would show the last
    // race's gift while loading.
    imgGift->SetActive(false);
    btnGift->SetActive(false);
    I18nExtension::SetTextI18n(txtTitle, Format("Event/event_kr_quest_type{}", kind));
    I18nExtension::SetTextI18n(txtContent, Format("Event/event_kr_quest_content{}", kind));
    // Needs only the race, so the time or the ended look shows before the rows arrive.
    StartCountdown();

    const Ref<UIKRLeaderBoard> self = this;
    // The callbacks share ownership of the race, so it lives through both requests even if this
    // popup is bound to another one meanwhile.
    const auto held = race;
    held->GetLeaderBoardMe(
        [self, held, onLoaded](const KitchenRival::RankRow& me) {
            held->GetLeaderBoard(
                [self, held, me, onLoaded](const std::optional<KitchenRival::RankRows>& rows) {
                    if (!self) return;
                    UIUtils::HideLoadIndicator();
                    // A board request that brought no rows counts as an empty list, and the
                    // player's row is still passed to the merge.
                    auto list = EventManager::CreateListEventRankData(held->GetEventType(),
                                                                      rows.value_or(KitchenRival::RankRows{}), me,
                                                                      EventManager::listRewardConfig);
                    self->listRankData = std::move(list.rows);
                    self->myRankData = list.me;
                    // Reset before the search, so a list without the player's row ends with -1 and
                    // not the index of an earlier load. UpdatePin, CheckRewardEndEvent and
                    // MoveScrollViewToMyItem take a negative index as no own row.
                    self->myItemIndex = -1;
                    for (int i = 0; i < Count(self->listRankData); ++i) {
                        if (self->listRankData[i] == self->myRankData) self->myItemIndex = i;
                    }
                    SocialManager::GetMemberDataList(list.userIds);
                    self->txtNoData->SetActive(false);
                    // A pooled board's pinned row may still show the row of the race it showed before.
                    if (self->pinItem && self->pinItem->node().IsActiveSelf() && self->myRankData) {
                        self->pinItem->Init(self->myRankData, self);
                    }
                    // The list and the player's place are filled before onLoaded runs, so the
                    // caller can scroll to the row or read the rewards there.
                    self->FillList();
                    self->ShowMyPlace();
                    if (onLoaded) onLoaded();
                },
                true);
        },
        true);
}

void UIKRLeaderBoard::FillList() {
    scrollView->Reload(
        Count(listRankData),
        [this](int index) {
            if (index < 0 || index >= Count(listRankData)) return;
            if (const auto row = scrollView->NewItem<UIKRLeaderBoardItem>("item")) row->Init(listRankData[index], this);
        },
        true);
}

void UIKRLeaderBoard::ShowMyPlace() {
    if (!myRankData) return;
    txtRank->SetText(Format("#{}", myRankData->rank));
    // A place in a rewarded tier is not enough: with a score of 0 neither the gift nor its button
    // shows.
    const bool gift = myRankData->HasReward() && myRankData->score >= 1;
    const int giftId = gift ? myRankData->reward_config->gift_id : -1;
    // Guards the index into spriteGifts. With four sprites, gift_id 3 shows the last one, while
    // gift_id 4 hides the picture but keeps the button.
    const bool pictured = giftId >= 0 && giftId < Count(spriteGifts);
    imgGift->SetActive(gift && pictured);
    btnGift->SetActive(gift);
    if (pictured) imgGift->sprite = spriteGifts[giftId];
}

void UIKRLeaderBoard::LateUpdate() {
    Base::LateUpdate();
    UpdatePin();
}

// The player's row sticks to the top edge once scrolled above it, to the bottom one below it, and stays where it
// stuck last while the row is out of view.
void UIKRLeaderBoard::UpdatePin() {
    if (!pinItem || !scrollView || !scrollView->IsInitialized() || !myRankData || myItemIndex < 0) return;
    KitchenRival::PinnedRow::TakeLimits(*scrollView, topItemPos, bottomItemPos);
    // Without both limits there is no edge to stick to, so the pinned row hides for this frame.
    if (!topItemPos || !bottomItemPos) return pinItem->SetActive(false);
    // Empty when the list has no position for the row. Height then gets no row height and has
    // lastPinPosY to go by.
    const std::optional<Vec2> mine = KitchenRival::PinnedRow::RowTop(*scrollView, myItemIndex);
    const std::optional<float> at =
        KitchenRival::PinnedRow::Height(scrollView->ShownItemCount(), mine ? std::optional(mine->y) : std::nullopt,
                                        topItemPos->y, bottomItemPos->y, 0, lastPinPosY);
    if (!at) return pinItem->SetActive(false);
    // Filled only when it goes from hidden to shown, since this runs every frame and Init requests
    // sprites. That is why Init and the member data observer refresh a visible pinned row
    // themselves.
    if (!pinItem->node().IsActiveSelf()) {
        pinItem->SetActive(true);
        pinItem->Init(myRankData, this);
    }
    KitchenRival::PinnedRow::Place(pinItem->node(), *scrollView, *at);
}

void UIKRLeaderBoard::StartCountdown() {
    countTime.Stop();
    // Less than one second left counts as ended: 1 starts the timer, 0 goes straight to the ended
    // look without one.
    if (!race || race->currentEventData.GetTimeRemain() < 1) return ShowState(true);
    ShowState(false);
    // The first wait is zero, so the time text is filled at once and not a second late. Each tick
    // asks the race for the time left and keeps no counter of its own.
    countTime = MonoExtensions::InvokeRepeatingSafe(
        this,
        [this] {
            const int left = race ? race->currentEventData.GetTimeRemain() : 0;
            if (left >= 1) return txtTime->SetText(GameUtils::GetTimeStringMapBtn(left));
            // The timer stops itself before the switch, so the ended look is applied once and not
            // every second.
            countTime.Stop();
            ShowState(true);
        },
        WaitRealSeconds(0), WaitRealSeconds(1));
}

void UIKRLeaderBoard::ShowState(bool ended) {
    finishObj->SetActive(ended);
    btnPlay->SetActive(!ended);
    txtContent->SetActive(!ended);
    const int kind = race ? static_cast<int>(race->GetEventType()) : 0;
    // The event type's number is the index into decorObj, so the order of that array matters: type
    // 2 shows decorObj[2] and hides the others, and an ended race hides them all.
    for (int i = 0; i < Count(decorObj); ++i) {
        if (decorObj[i]) decorObj[i]->SetActive(!ended && i == kind);
    }
    const Vec2 at = scrollView->node().LocalPosition();
    // Only the height changes between the two looks. With the default fields the list sits at 0
    // while the race runs and at -120 once it has ended.
    scrollView->node().SetLocalPosition({at.x, ended ? scrollViewAnchorPosYFinish : scrollViewAnchorPosY});
    if (!ended) return;
    I18nExtension::SetTextI18n(txtTime, "Finished");
    if (race) {
        const Ref<Image> icon = imgTarget;
        EventManager::LoadIconEvent(race->GetEventType(), "", [icon](Sprite sprite) {
            if (!icon || !sprite) return;
            icon->sprite = sprite;
            icon->SetNativeSize();
        });
    }
}

GameRewards UIKRLeaderBoard::PlayerRewards() const {
    if (!myRankData || myRankData->score < 1 || !myRankData->HasReward()) return {};
    return GameRewards{myRankData->reward_config->GetRewards().value_or(std::vector<GameRewardItem>{})};
}

void UIKRLeaderBoard::CheckRewardEndEvent(const GameRewards& rewards) {
    if (!rewards.HasReward() || !myRankData) return;
    Vec2 from = pinItem ? pinItem->GetGiftPos() : Vec2{};
    // The pinned row's gift is the fallback. The list's own row replaces it only if ShownItem
    // finds it, which needs a known index and a row currently on screen.
    if (myItemIndex >= 0) {
        if (const auto row = scrollView->ShownItem(myItemIndex)) {
            if (const auto item = row->GetComponent<UIKRLeaderBoardItem>()) from = item->GetGiftPos();
        }
    }
    // Copied into plain values so that the delayed callback needs neither the popup nor its data,
    // and the gift can play after the popup has closed.
    const int rank = myRankData->rank;
    const int giftId = myRankData->reward_config ? myRankData->reward_config->gift_id : 0;
    const int raceId = race ? race->eventId() : 0;
    EffectUtils::CreatGameRewardAutoCollect(1, {}, [from, rewards, rank, giftId, raceId] {
        Json analytics = Json::MakeObject();
        analytics["change_type"] = "REWARD_END_KR_EVENT";
        analytics["location"] = "MAP";
        analytics["des"] = raceId;
        analytics["detail"] = rank;
        // The first three places get the Type2 box: rank 3 still does, rank 4 gets Type1.
        const auto box = UIUtils::CreateGiftBox({.routeSetup = Qavi::Tools::RouteSetup::From(from, 0.4f),
                                                 .gameReward = rewards,
                                                 .autoPlay = true,
                                                 .orderInLayer = -1,
                                                 .speedModifier = 1.2f,
                                                 .addImmediately = false,
                                                 .analyticDatas = analytics,
                                                 .giftBoxType = rank <= 3 ? GiftBoxType::Type2 : GiftBoxType::Type1,
                                                 .topbarRestId = -2,
                                                 .boxType = BoxType::Event});
        if (!box) return;
        box->SetActiveMsgTextNew("Event/ev_kr_reward_end_title", "Event/ev_kr_reward_end");
        // The gift id is cast straight to the enum, so the ids in the reward config and the values
        // of BoxTypeEvent have to stay in step.
        box->SetupBoxTypeEvent(static_cast<BoxTypeEvent>(giftId));
    });
}

void UIKRLeaderBoard::BlockTouch() {
    blockTouch->SetActive(true);
}

void UIKRLeaderBoard::UnblockTouch() {
    blockTouch->SetActive(false);
}

void UIKRLeaderBoard::ShowRewardInfor(Vec2 position, const GameRewards& rewards, int hasAllBoost) {
    AudioManager::Instance()->PlaySoundBtn();
    // The position tells which gift was tapped. A header gift at (1, 2) opens the bubble at (-1,
    // 3); a second tap sends the same point and closes it, while another gift's point moves it
    // there.
    if (lastMsgRewardPos && *lastMsgRewardPos == position) return HideRewardInfor();
    lastMsgRewardPos = position;
    msgReward->node().SetPosition(position);
    msgReward->SetActive(true);
    msgReward->SetInfor(rewards, hasAllBoost);
}

void UIKRLeaderBoard::HideRewardInfor() {
    msgReward->SetActive(false);
    // Cleared together with hiding, or the next tap on the same gift would pass for a second tap
    // and open nothing.
    lastMsgRewardPos.reset();
}

void UIKRLeaderBoard::OnPointerDown(const Pointer&) {
    if (msgReward && msgReward->node().IsActiveSelf()) HideRewardInfor();
}

void UIKRLeaderBoard::MoveScrollViewToMyItem() {
    if (myItemIndex >= 0) scrollView->MoveToItem(myItemIndex);
}
