/*
 * Shows the event's path as cards and gifts, and leads the player from a won level to its reward
 * and on to the next level. On each enable SetUp reads the stored level, then CheckReveal turns
 * over a newly won card, OnRevealed follows when the turn is done, and CheckGift pays the level's
 * gift. Marks in SpecialEventManager record what was revealed and claimed, so reopening the window
 * does not repeat it. Closing a completed event opens its letter before the caller's own hide
 * action runs.
 */
#include "events/special/ui_special_event.h"

#include "data/hearts/heart_controller.h"
#include "data/rules/count_down_time_util.h"
#include "data/rules/game_utils.h"
#include "events/special/card_turn_over.h"
#include "events/special/item_card.h"
#include "events/special/special_event_controller.h"
#include "events/special/special_event_manager.h"
#include "events/special/table_special_event.h"
#include "events/special/ui_level_goal.h"
#include "events/tournament/msg_reward_infor.h"
#include "foundation/routines/mono_extensions.h"
#include "kitchen/level_data/gameplay_data_manager.h"
#include "progression/rules/api_item_map_support.h"
#include "shop/hearts/ui_buy_heart.h"
#include "ui/audio/audio_manager.h"
#include "ui/facade/gift_box_args.h"
#include "ui/facade/ui_utils.h"
#include "ui/i18n/i18n_manager.h"
#include "ui/map_view/map_hud_view.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/popup_show_type.h"
#include "ui/popups/ui_constants.h"
#include "ui/reward_popup/game_reward_controller.h"
#include "ui/widgets/wire_button.h"

COMPONENT_FIELDS(EventSP::UISpecialEvent, completedRoot, cards, cardBg, gift, btnPlay, btnHelp, txtTime, msgReward,
                 objEventInfor, fxNewCard, fxUnlockFull, fxUnlockCard);

namespace EventSP {

namespace {

// Null means that the level pays no gift. The pointer goes into the event's own list, so it holds
// only while that list is unchanged.
const RewardState* StepOfLevel(const EventData& event, int level) {
    return FindIf(event.reward_state, [level](const RewardState& step) { return step.num_level == level; });
}

}  // namespace

void UISpecialEvent::OnEnable() {
    Base::OnEnable();
    SetUp();
}

void UISpecialEvent::OnShow() {
    Base::OnShow();
    completedRoot->SetActive(false);
}

void UISpecialEvent::OnDestroy() {
    countdown_.Stop();
    Base::OnDestroy();
}

void UISpecialEvent::SetUp() {
    eventData = SpecialEventManager::eventData();
    // Neither Play nor Help makes a sound of its own.
    WireQuietButton(btnPlay, this, [this] { OnClickBtnPlay(); });
    WireQuietButton(btnHelp, this, [this] { objEventInfor->SetActive(true); });
    // The help lies over the window's close button, so a tap on it is the way back, as its last line says.
    WireQuietButton(objEventInfor->GetComponent<Button>(), this, [this] { objEventInfor->SetActive(false); });
    // The buttons are wired by now, but all that follows reads the event.
    if (!eventData) return;
    currentLevel = SpecialEventManager::GetLevel();
    RefreshCards();
    RefreshButtons();
    // A claim made in here is already stored when RefreshGifts runs at the end, so the paid slot
    // comes out hidden.
    CheckReveal();
    // The first tick belongs to the opening frame, so that the template's placeholder never shows.
    countdown_.Stop();
    Tick();
    // The call above covered the first second, so the routine starts one second later, and not at
    // all once time is up.
    if (SpecialEventManager::GetTimeRemainingEvent() > 0) {
        countdown_ =
            MonoExtensions::InvokeRepeatingSafe(this, [this] { Tick(); }, WaitRealSeconds(1), WaitRealSeconds(1));
    }
    RefreshGifts();
}

void UISpecialEvent::Tick() {
    const int left = SpecialEventManager::GetTimeRemainingEvent();
    if (left > 0) return txtTime->SetText(Qavi::Tools::CountDownTimeUtil::GetTimeEvent2(left));
    I18nManager::SetLabelTerm(txtTime, "Finished");
    countdown_.Stop();
}

void UISpecialEvent::RefreshCards() {
    for (int i = 0; i < static_cast<int>(cards.size()); ++i) {
        // Card 0 belongs to level 1. A won level whose reveal is not yet marked keeps its back up,
        // leaving the face for the reveal to show.
        const bool revealed = i < currentLevel && SpecialEventManager::IsShowUnlockCard(i + 1);
        cards[i]->SetActive(revealed);
        if (i < static_cast<int>(cardBg.size())) cardBg[i]->SetActive(!revealed);
    }
}

void UISpecialEvent::RefreshButtons() {
    // On a path of 10 levels, a stored level of 9 still offers Play and 10 does not, even with
    // time left.
    const bool open = SpecialEventManager::GetTimeRemainingEvent() > 0 && currentLevel < eventData->num_level;
    btnPlay->SetActive(open);
    btnHelp->SetActive(open);
}

void UISpecialEvent::RefreshGifts() {
    if (!eventData) return;
    for (int i = 0; i < static_cast<int>(gift.size()); ++i) {
        const RewardState* step = StepOfLevel(*eventData, i + 1);
        const bool shows = step && !SpecialEventManager::IsClaimGiftLevel(i + 1);
        gift[i]->SetActive(shows);
        // The slot gets the gift's index in reward_state, not its level: if level 7 has the third
        // gift, slot 6 is given index 2. ShowRewarBox expects that index.
        if (shows) gift[i]->InitData(this, static_cast<int>(step - eventData->reward_state.data()));
    }
}

void UISpecialEvent::CheckReveal() {
    if (currentLevel == 0) return RefreshCards();
    // A level already revealed, or one beyond the cards, goes straight to its gift.
    if (!SpecialEventManager::IsShowUnlockCard(currentLevel) && currentLevel <= static_cast<int>(cards.size())) {
        // Recorded first, so that a reveal cut short by a quit is not played again.
        SpecialEventManager::SetKeyUnlockCard(currentLevel);
        const int index = currentLevel - 1;
        const Sprite back = index < static_cast<int>(cardBg.size()) ? cardBg[index]->sprite : Sprite();
        // The gift waits for OnRevealed, so its box does not cover the turning card.
        fxUnlockCard->Init(Bind([this] { OnRevealed(); }), back, cards[index]->sprite, cards[index]->node());
        return;
    }
    CheckGift();
    RefreshCards();
}

void UISpecialEvent::OnRevealed() {
    // The last card first gets 2.5 seconds of the full-path effect, and its gift follows. Other
    // levels go to their gift at once.
    if (currentLevel == eventData->num_level) {
        fxUnlockFull->SetActive(true);
        completedRoot->SetActive(true);
        AudioManager::Instance()->PlayMusicNormal(TypeAudio::Sound_Congrat2);
        MonoExtensions::InvokeSafe(
            this,
            [this] {
                fxUnlockFull->SetActive(false);
                CheckGift();
            },
            2.5f);
    } else {
        CheckGift();
    }
    RefreshCards();
    const int slot = currentLevel - 1;
    // The slot is tested because there may be fewer gift slots than levels.
    if (slot >= 0 && slot < static_cast<int>(gift.size())) {
        fxNewCard->SetPosition(gift[slot]->node().Position());
        fxNewCard->SetActive(true);
    }
}

// The claim and its rewards are stored together, before the box plays: the box only shows what was paid.
void UISpecialEvent::CheckGift() {
    // Levels without a gift and gifts already claimed end here, so calling this again does not pay
    // twice.
    const RewardState* step = StepOfLevel(*eventData, currentLevel);
    if (!step || SpecialEventManager::IsClaimGiftLevel(currentLevel)) return;
    const int level = step->num_level;
    // Runs when the box is claimed, or straight away for an empty gift. It lowers isShowingGiftBox
    // in both cases.
    const Action finish = Bind([this] {
        if (SpecialEventManager::IsCompleteEvent()) {
            RefreshButtons();
            if (const auto button = SpecialEventController::Instance()) button->ShowCompleteUi();
        }
        APIItemMapSupport::isShowingGiftBox = false;
    });

    SpecialEventManager::SetKeyClaimGift(level);
    // Read after the claim is stored, so it is already true when this gift is the last level's.
    const bool final = SpecialEventManager::IsClaimGiftLevel(eventData->num_level);
    RefreshGifts();
    if (final) completedRoot->SetActive(true);
    // An empty gift still counts as claimed, but it has no box whose closing would run `finish`.
    if (!step->reward.HasReward()) return finish();

    APIItemMapSupport::isShowingGiftBox = true;
    const AnalyticDatas analytics{
        {"change_type", "CLAIM_SPECIAL_EVENT"}, {"location", "MAP"}, {"level", std::to_string(level)}};
    GameUtils::SaveGameRewards(step->reward, true, analytics, CURRENCY_CHANGE_TYPE::EARNED);
    const auto box = UIUtils::CreateGiftBox({
        .routeSetup = Qavi::Tools::RouteSetup::From(btnPlay->node().Position(), 0.5f),
        .gameReward = step->reward,
        .onClaimCb = finish,
        .addImmediately = false,
        .analyticDatas = analytics,
        .giftBoxType = GiftBoxType::Type1,
        .boxType = BoxType::GiftBox,
    });
    if (final && box) box->SetActiveMsgText("title_card_full");
}

void UISpecialEvent::OnClickBtnPlay() {
    // A stored level of 3 opens the goal of level 4. Restaurant and level are copied, so the heart
    // check's callbacks do not need this window.
    const int next = currentLevel + 1;
    const int restaurant = eventData->rest_id;
    HeartController::IsHasHeartOrInfinityHeart(
        [restaurant, next] {
            const auto row = Gameplay::GameplayDataManager::Instance()->GetGameplayData(restaurant, next, 1);
            // With no data for that level the press does nothing.
            if (!row) return;
            if (const auto goal = PopupManager::Open<UILevelGoal>(UIConstants::UILevelGoalSpecialEvent)) {
                goal->SetData(*row, next);
            }
        },
        [] {
            if (const auto offer = PopupManager::Open<UIBuyHeart>(UIConstants::UIBuyHeart)) {
                offer->SetPopupShowType(POPUP_SHOW_TYPE::CLICK_OPEN);
                offer->InitData();
            }
        });
}

void UISpecialEvent::ShowRewarBox(Vec2 worldPosition, int rewardIndex) {
    // The position stands for the slot: a tap on the same slot sends the same position and closes
    // the bubble, while another slot moves it. This relies on the slots staying still while the
    // bubble is open.
    if (worldPosition == lastPositon) return HideRewardInfor();
    // A slot that was never given a gift sends -1 and is turned away here.
    if (!eventData || rewardIndex < 0 || rewardIndex >= static_cast<int>(eventData->reward_state.size())) return;
    const GameRewards& rewards = eventData->reward_state[rewardIndex].reward;
    if (!rewards.HasReward()) return;
    lastPositon = worldPosition;
    msgReward->node().SetPosition(worldPosition);
    msgReward->SetActive(true);
    msgReward->SetInfor(rewards);
    msgReward->Show();
}

void UISpecialEvent::HideRewardInfor() {
    if (msgReward) msgReward->SetActive(false);
    // Forgetting the position lets the next tap on the same slot open the bubble again.
    lastPositon = {};
}

void UISpecialEvent::OnClickBtnClose() {
    CloseThen(false);
}

void UISpecialEvent::OnClickBtnOutSide() {
    CloseThen(true);
}

// Puts the letter between this window's closing and the action its opener asked for. That action
// is kept and handed to the letter, or run directly when the letter does not open or the event is
// not complete.
void UISpecialEvent::CloseThen(bool outside) {
    const Action kept = onHideCallBack;
    onHideCallBack = [kept] {
        // Completion is checked when the callback runs, not when the close button is pressed.
        if (SpecialEventManager::IsCompleteEvent()) {
            if (!PopupManager::Open(UIConstants::UILetter, {}, kept) && kept) kept();
        } else if (kept) {
            kept();
        }
    };
    if (const auto map = MapHudView::Instance()) map->SetViewBtnInGridByString("btnBirthday");
    // The wrapped callback must be in place before either base call, since these close the window.
    if (outside) return Base::OnClickBtnOutSide();
    Base::OnClickBtnClose();
}

}  // namespace EventSP
