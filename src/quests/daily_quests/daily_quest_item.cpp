/*
 * Fills one quest's card from its table row and its stored record, and carries out the taps on it.
 * The record is read from the Store by data.id whenever it is needed; the card itself keeps the
 * row, the chosen reward, the parsed end time and the claiming flags. Init sets all of it up
 * except the end time, which ForgetEndTime drops. A claim or a watched video stores its outcome at
 * once and brings the next quest onto the card later, so in between the card still shows a quest
 * that the store may already have replaced.
 */
#include "quests/daily_quests/daily_quest_item.h"

#include "data/currency/data_currency.h"
#include "data/currency/data_manager_event.h"
#include "data/records/data_daily_quest.h"
#include "data/rules/game_utils.h"
#include "data/save/data_manager.h"
#include "foundation/routines/mono_extensions.h"
#include "foundation/time/date_time_utils.h"
#include "quests/daily_quests/daily_quest_category.h"
#include "quests/daily_quests/daily_quest_context.h"
#include "quests/daily_quests/daily_quest_controller.h"
#include "quests/daily_quests/daily_quest_manager.h"
#include "quests/daily_quests/daily_quest_one_time_task.h"
#include "quests/daily_quests/daily_quest_segment.h"
#include "quests/daily_quests/daily_quest_utils.h"
#include "shop/ads/iron_source_controller.h"
#include "social/guild_quest/guild_quest_tracking.h"
#include "ui/analytics/game_analytic_manager.h"
#include "ui/audio/audio_manager.h"
#include "ui/effects/effect_utils.h"
#include "ui/facade/ui_utils.h"
#include "ui/i18n/i18n_extension.h"
#include "ui/reward_flight/reward_icon.h"
#include "ui/tips/tip_text.h"
#include "ui/top_bar/top_bar_view.h"
#include "ui/widgets/ui_progress_bar.h"

using DailyQuestContext::Store;

namespace {

constexpr float kFlySeconds = 0.6f;
// This wait and the next both count from the landing of the reward, not from the tap: the box may
// open at 1.3 s, and touches come back at 4 s.
constexpr float kChestAfterClaimSeconds = 1.3f;
constexpr float kUnblockAfterClaimSeconds = 4;

void PlayButtonSound() {
    AudioManager::Instance()->PlaySoundBtn();
}

// Where a claimed reward flies on the top bar.
Ref<Node> FlyTarget(const GameRewardItem& reward) {
    // Without a top bar the answer is null. A reward that is neither gem, coin nor heart goes to
    // the shared boosts icon.
    const Ref<TopBarView> bar = TopBarView::Instance();
    if (!bar) return nullptr;
    const bool gem = reward.type == REWARD_TYPE::GEM;
    const bool coin = reward.type == REWARD_TYPE::COIN;
    const bool heart = reward.IsHeart();
    bar->ShowTopBarCustom(gem, coin, heart, !gem && !coin && !heart, false, false);
    if (gem) return bar->iconGem->node();
    if (coin) return bar->iconCoin->node();
    if (heart) return bar->imgHeart->node();
    return bar->imgAllBoosts->node();
}

}  // namespace

COMPONENT_FIELDS(DailyQuestItem, progressBar, timerRoot, txtTimer, txtTitle, txtPrice, txtProgress, txtReward, btnClaim,
                 btnAction, btnRefresh, btnWatchAd, imgReward, colorProgressDefault, colorProgressFocus);

// The price label is written once here, while OnClickBtnRefresh reads the cost again at the tap.
void DailyQuestItem::Awake() {
    btnClaim->onClick.Add(this, &DailyQuestItem::OnClickBtnClaim);
    btnAction->onClick.Add(this, &DailyQuestItem::OnClickBtnAction);
    btnRefresh->onClick.Add(this, &DailyQuestItem::OnClickBtnRefresh);
    btnWatchAd->onClick.Add(this, &DailyQuestItem::OnClickBtnWatchAd);
    txtPrice->SetText(std::to_string(DailyQuestContext::Table().costNewQuest));
    DailyQuestManager::onUpdateScoreEvent.Add(this, &DailyQuestItem::OnUpdateScoreEvent);
}

// data must be set first, as the steps below look the record up by data.id. The flags must be
// cleared before ShowButtons, because UpdateWatchAdsButton offers no refresh while either is set.
// The cached end time is left alone: a caller that brings in a new quest also calls ForgetEndTime,
// or the timer would go on counting to the old end.
void DailyQuestItem::Init(const DailyQuestData& row, Ref<DailyQuestController> window) {
    data = row;
    parent = window;
    isClaiming = false;
    // A new quest is not yet claimed, even when the card's last one was: else it would offer no refresh.
    isClaimed = false;
    ChooseReward();
    ShowProgress();
    ShowFill(true);
    const auto [title, values] = DailyQuestUtils::GetDailyQuestNameTerm(Store().GetModelData(row.id), row);
    I18nExtension::SetTextI18n(txtTitle, title, values);
    ShowButtons(true);
}

// With a single reward the record is not needed. With several, the record keeps the type drawn,
// not its place in the list, and rw_type -1, as SetupDataForTasks writes it, means that nothing is
// drawn yet.
void DailyQuestItem::ChooseReward() {
    const std::vector<GameRewardItem>& rewards = data.reward;
    if (rewards.size() == 1) {
        dailyQuestReward = rewards.front();
        txtReward->SetText(UIUtils::GetFormatRewardText(dailyQuestReward));
    } else {
        DailyQuestModel record = Store().GetModelData(data.id);
        if (record.rw_type == -1 && !rewards.empty()) {
            // Drawn once, at the first showing, so that every opening shows the same reward.
            record.rw_type = static_cast<int>(rewards[Random::Range(0, static_cast<int>(rewards.size()))].type);
            Store().SaveModelState(record);
        }
        const GameRewardItem* kept = GameUtils::FindGameRewardItem(rewards, static_cast<REWARD_TYPE>(record.rw_type));
        // An empty reward list, or a kept type that the row no longer offers, falls back to one
        // gem.
        dailyQuestReward = kept ? *kept : GameRewardItem{.type = REWARD_TYPE::GEM, .quantity = 1};
        txtReward->SetText("x" + std::to_string(dailyQuestReward.quantity));
    }
    ShowRewardIcon(imgReward, GameUtils::GetSmallItemName(dailyQuestReward));
}

// A score past the target counts as complete too, and a target of 0 is complete from a score of 0.
bool DailyQuestItem::IsComplete() const {
    return Store().GetModelData(data.id).score >= data.score;
}

void DailyQuestItem::ShowProgress() {
    const DailyQuestModel record = Store().GetModelData(data.id);
    if (record.score < data.score) {
        txtProgress->SetText(Format("{}/{}", record.score, data.score));
    } else {
        I18nExtension::SetTextI18n(txtProgress, "DailyQuest/btn_complete");
    }
}

// With 3 of 5 the fill is 0.6 and the count takes the focus colour; with 2 of 5 it is 0.4 and
// takes the default one. A target of 0 is divided as 1.
void DailyQuestItem::ShowProgressOutline() {
    const DailyQuestModel record = Store().GetModelData(data.id);
    const float fill = static_cast<float>(record.score) / static_cast<float>(std::max(data.score, 1));
    txtProgress->SetEdgeColor(fill >= 0.5f ? colorProgressFocus : colorProgressDefault);
}

// With a target of 5, a prev_score of 1 and a score of 3, the bar is set to 0.2 and then rises to
// 0.6. Without animation prev_score is not touched, so progress made while the card is open is
// still there to be played at the next Init.
void DailyQuestItem::ShowFill(bool animate) {
    DailyQuestModel record = Store().GetModelData(data.id);
    const float target = static_cast<float>(std::max(data.score, 1));
    const float fill = std::min(static_cast<float>(record.score) / target, 1.f);
    const float from = static_cast<float>(record.prev_score) / target;
    // A rise still running would go on writing its own values over the fill set below.
    fillTween.Kill();
    if (!animate || from >= fill) {
        progressBar->SetFillAmount(fill);
        return;
    }
    progressBar->SetFillAmount(from);
    fillTween = Tween::Value(from, fill, 0.3f,
                             [bar = progressBar](float value) {
                                 // The rise starts after half a second, and the bar may be gone by
                                 // then.
                                 if (bar) bar->SetFillAmount(value);
                             })
                    .SetDelay(0.5f)
                    .SetRealTime()
                    .SetTarget(this);
    // The rise is shown once.
    record.prev_score = record.score;
    // Saved as the rise is set up, not when it ends, so closing the window midway does not play it
    // again.
    Store().SaveModelState(record);
}

void DailyQuestItem::OnUpdateScoreEvent(int questId) {
    // During a claim the store may already hold the next quest's record, under the same id when
    // the slot has one quest to give. Updating then would show that score on the old card and
    // bring back the buttons that the claim has hidden.
    if (questId != data.id || isClaiming) return;
    UpdateScore();
    if (parent) parent->SetCheckCanAutoPop();
}

void DailyQuestItem::UpdateScore() {
    ShowFill(false);
    // The text is read from the store when the delay ends, so it shows the quest that the card
    // holds at that moment.
    MonoExtensions::InvokeSafe(this, [this] { ShowProgress(); }, 0.4f);
    ShowProgressOutline();
    ShowButtons(false);
}

void DailyQuestItem::HideButtons() {
    for (const Ref<Button>& button : {btnClaim, btnAction, btnRefresh, btnWatchAd}) button->SetActive(false);
}

// Below the target the card offers the task and one way to swap it; at the target it offers the
// claim, unless already claimed. allowFinished lets a finished chain mark the card as claimed,
// which a mere change of score does not do.
void DailyQuestItem::ShowButtons(bool allowFinished) {
    const DailyQuestModel record = Store().GetModelData(data.id);
    // Hidden first, as UpdateWatchAdsButton returns early while the claim button is active, and
    // one left over from the last quest would keep the refresh away.
    HideButtons();
    if (allowFinished && record.claim == 1 && data.IsCompleteTask()) {
        // The day's chain is done: the card waits for tomorrow.
        isClaimed = true;
        return;
    }
    if (record.score < data.score) {
        btnAction->SetActive(true);
        UpdateWatchAdsButton();
    } else {
        btnClaim->SetActive(record.claim != 1);
    }
}

// One of the two refresh buttons shows, never both: the video while one is available, otherwise
// gems. When the card may not be swapped, both stay as they are.
void DailyQuestItem::UpdateWatchAdsButton() {
    if (btnClaim->IsActiveSelf() || isClaimed || isClaiming || IsComplete()) return;
    const bool byAd = DailyQuestCategory::IsWatchAdsRefreshAvailableButton();
    btnWatchAd->SetActive(byAd);
    btnRefresh->SetActive(!byAd);
}

void DailyQuestItem::UpdateOtherTaskWatchAdsButton() {
    if (parent) parent->UpdateOtherTaskWatchAdsButton(data.id);
}

// A quest waiting to be claimed shows no time and is not replaced here, however late it is. One
// already claimed does count down, and is replaced when its day ends.
void DailyQuestItem::UpdateTimer() {
    if (btnClaim->IsActiveSelf() || isClaiming) {
        timerRoot->SetActive(false);
        return;
    }
    if (!isParsedDateTime) {
        // The stored text is parsed once and then kept until ForgetEndTime. The old value is
        // cleared first, so that a failed parse does not leave the previous quest's end in place.
        parsedDateTime = DateTime();
        DateTimeUtils::TryParseExactFormat(Store().GetModelData(data.id).time, parsedDateTime);
        isParsedDateTime = true;
    }
    timerRoot->SetActive(true);
    const int left = (parsedDateTime - DateTime::Now()).WholeSeconds();
    if (left > 0) {
        txtTimer->SetText(GameUtils::GetTimeString("%hh:%mm:%ss", left));
        return;
    }
    Log::Error("reset this task: " + std::to_string(data.id));
    // The next tick must read the new quest's end; with the old one kept, it would replace the new
    // quest as well.
    isParsedDateTime = false;
    OnRefreshQuest(false, true, false);
}

void DailyQuestItem::OnRefreshQuest(bool byCompletion, bool backToLevelOne, bool byAdOrGems) {
    if (parent) parent->OnRefreshNewItem(this, byCompletion, backToLevelOne, byAdOrGems);
    // Cleared even when the slot had nothing new to give.
    isClaimed = false;
}

void DailyQuestItem::PayReward() {
    const AnalyticDatas analytics{{"change_type", "DAILY_QUEST_CLAIM"}, {"id", data.id}, {"mode", EnumName(data.mode)}};
    GameUtils::SaveGameRewardItem(dailyQuestReward, false, analytics, CURRENCY_CHANGE_TYPE::EARNED);
}

void DailyQuestItem::OnClickBtnClaim() {
    // The two flags are set before anything is paid, so a second tap during the flight pays
    // nothing.
    if (isClaimed || isClaiming || !IsComplete()) return;
    PlayButtonSound();
    isClaimed = true;
    isClaiming = true;
    HideButtons();
    timerRoot->SetActive(false);

    // The claim, its reward, the week's point, the chest it reaches and the next quest are stored in this frame,
    // together; the flight, the bar and the box only show them.
    DailyQuestModel record = Store().GetModelData(data.id);
    // record is a copy. It still tells whether the old quest had expired further down, and the
    // claim must be saved before ReplaceQuest, which may clear the stored record.
    record.claim = 1;
    Store().SaveModelState(record);
    PayReward();
    // The point comes before the chest, since this point may be the one that reaches it.
    DailyQuestSegment::AddPoint();
    if (const std::optional<size_t> chest = DailyQuestController::PayReachedChest(); chest && parent)
        parent->HoldChestUntilShown(*chest);
    GameAnalyticManager::TrackEvent("DAILY_QUEST_CLAIM",
                                    {{"id", data.id}, {"mode", EnumName(data.mode)}, {"type", EnumName(data.type)}});
    if (data.one_time == 1) DailyQuestOneTimeTask::AddToList(data.id);
    GuildQuestTracking::TrackDailyQuestCompleted();
    std::optional<DailyQuestData> next;
    const bool expired = record.IsExpried();
    // A quest claimed within its day moves on to the next level, one claimed after its end goes
    // back to level 1, and one that ends its chain within the day gets no successor, so the card
    // waits.
    if (expired || !data.IsCompleteTask()) {
        // The row is copied, as the landing comes later and should not rest on a pointer into the
        // table.
        if (const DailyQuestData* row = DailyQuestController::ReplaceQuest(data, !expired, expired, false)) next = *row;
    }

    if (parent) parent->ShowTouchBlock();
    // A copy of what was paid, because Init chooses a new dailyQuestReward.
    const GameRewardItem reward = dailyQuestReward;
    const Action landed = Bind([this, reward, next] {
        if (const Ref<TopBarView> bar = TopBarView::Instance()) {
            if (reward.type == REWARD_TYPE::GEM) bar->ZoomGemTopbar();
            if (reward.type == REWARD_TYPE::COIN) bar->ZoomCoinTopbar();
        }
        DataManagerEvent::RaiseCurrencyEvents(DATA_CURRENCY::GEMS, 0);
        const Ref<DailyQuestController> window = parent;
        // Must be false before the buttons and the timer are worked out, as both hold back during
        // a claim.
        isClaiming = false;
        if (next) {
            Init(*next, window);
            ForgetEndTime();
            isClaimed = false;
        } else {
            // The record still says claimed, so no button appears, and UpdateTimer shows the time
            // left again.
            ShowButtons(true);
        }
        if (!window) return;
        MonoExtensions::InvokeSafe(window, [window] { window->CanAutoShowGiftBox(); }, kChestAfterClaimSeconds);
        MonoExtensions::InvokeSafe(window, [window] { window->HideTouchBlock(); }, kUnblockAfterClaimSeconds);
        // Called once the card already holds its next quest, so Data() no longer gives the claimed
        // one.
        window->OnClaim(this);
        window->HidePreviewGift();
    });
    EffectUtils::CreatOneItemCollect(imgReward->node(), FlyTarget(reward), reward, kFlySeconds, {}, landed, false, true,
                                     false);
}

void DailyQuestItem::OnClickBtnAction() {
    PlayButtonSound();
    DailyQuestManager::OnTaskAction(data.action, Store().GetModelData(data.id), this);
    if (parent) parent->HidePreviewGift();
}

Json DailyQuestItem::RefreshAnalytics() const {
    // The slot's number read as an action, as the reports have always had it.
    return {{"id", std::to_string(data.id)},
            {"mode", EnumName(data.mode)},
            {"detail", EnumName(static_cast<DailyQuestAction>(static_cast<int>(data.type)))},
            {"location", "MAP"}};
}

void DailyQuestItem::OnClickBtnRefresh() {
    PlayButtonSound();
    const int cost = DailyQuestContext::Table().costNewQuest;
    DataCurrency* currency = DataManager::GetDataCurrency();
    // Too few gems opens the shop for the shortfall and changes nothing here: with a cost of 10
    // and 7 gems held, it asks for 3.
    if (currency->Gems() < cost) return UIUtils::OpenSmallIAP(cost - currency->Gems(), -1);

    Json spend = RefreshAnalytics();
    spend["change_type"] = "DAILY_QUEST_BUY";
    currency->CostGem(cost, AnalyticDatas(spend));
    Json report = RefreshAnalytics();
    report["target"] = data.score;
    // Both reports are filled before OnRefreshQuest, which replaces the record and the row that
    // they read.
    report["current_score"] = Store().GetModelData(data.id).score;
    GameAnalyticManager::TrackEvent("DAILY_QUEST_BUY", report);
    OnRefreshQuest(false, false, true);
}

void DailyQuestItem::OnClickBtnWatchAd() {
    PlayButtonSound();
    if (parent) parent->HidePreviewGift();
    // The video can outlast the card, so the callbacks hold a Ref and test it instead of using
    // this.
    const Ref<DailyQuestItem> card = this;
    const auto finished = [card](bool paid) {
        if (!card) return;
        if (card->parent) card->parent->HideTouchBlock();
        if (!paid) {
            // Without a full view the quest stays, and the cards only choose again between video
            // and gems.
            card->UpdateOtherTaskWatchAdsButton();
            card->UpdateWatchAdsButton();
            return;
        }
        // The watched video's refresh is counted and stored in this frame; the card shows it a moment later.
        DailyQuestCategory::CountAdTimeV2();
        DailyQuestManager::TrackWatchAd();
        Json report = card->RefreshAnalytics();
        // The card keeps the old row until Init, but the old record goes with ReplaceQuest, so the
        // report is made before it.
        report["target"] = card->data.score;
        report["current_score"] = Store().GetModelData(card->data.id).score;
        GameAnalyticManager::TrackEvent("DAILY_QUEST_WATCH_ADS", report);
        std::optional<DailyQuestData> next;
        if (const DailyQuestData* row = DailyQuestController::ReplaceQuest(card->data, false, false, true)) next = *row;
        card->Invoke("refresh", 0.5f, [card, next] {
            // The count of videos is shared by all cards, so the others may have to change to the
            // gem button.
            card->UpdateOtherTaskWatchAdsButton();
            if (next) {
                card->Init(*next, card->parent);
                card->ForgetEndTime();
            }
            card->isClaimed = false;
            card->UpdateWatchAdsButton();
        });
    };
    const auto canShow = [card](bool shows) {
        // The tip is shown just when no video can play.
        if (!shows && card) TipText::Create(card->btnWatchAd->node(), TipDirection::Up, "no_ads_available_msg");
    };
    IronSourceController::Instance()->ShowRewardedVideo(DailyQuestCategory::kAdPlacement, finished, canShow);
}
