/*
 * Runs the daily quests' window: a card for each active quest, a bar of points with chest markers,
 * and the paying and showing of chests. Paying and showing are separate steps: PayReachedChest
 * claims a chest and saves its reward, and ShowChest plays the box later. In between, chestsToShow
 * can hold the chest's index, and the markers and the bar treat it as still unpaid. The cards are
 * built once, on the first OnShow; after that, claims and refreshes update what is there.
 */
#include "quests/daily_quests/daily_quest_controller.h"

#include "data/rules/game_utils.h"
#include "data/save/data_manager.h"
#include "events/tournament/msg_reward_infor.h"
#include "foundation/events/notification_center.h"
#include "foundation/routines/mono_extensions.h"
#include "quests/daily_quests/daily_quest_context.h"
#include "quests/daily_quests/daily_quest_item.h"
#include "quests/daily_quests/daily_quest_manager.h"
#include "quests/daily_quests/daily_quest_progress.h"
#include "quests/daily_quests/daily_quest_segment.h"
#include "ui/effects/effect_utils.h"
#include "ui/facade/gift_box_args.h"
#include "ui/facade/ui_utils.h"
#include "ui/i18n/i18n_extension.h"
#include "ui/map_view/map_view.h"
#include "ui/top_bar/ui_topbar_manager.h"
#include "ui/widgets/ui_progress_bar.h"

namespace {

constexpr float kTouchBlockSeconds = 4;
constexpr float kChestAfterClaimSeconds = 1.3f;
constexpr float kLabelLeftmost = -405;
// This row's chest opens as the larger box.
constexpr size_t kLargeBoxRow = 5;
// Where the chest's bubble stands, from the chest.
constexpr Vec2 kPreviewOffset{-2, 1.2f};

// A row's index is also the index of its marker in dailyQuestProgress and the value kept in
// chestsToShow, so all three depend on the table's order.
const std::vector<DailyQuestDifficulty>& Segments() {
    return DailyQuestContext::Table().diff_config;
}

AnalyticDatas ChestAnalytics(const DailyQuestDifficulty& row) {
    return {{"change_type", "DAILY_QUEST_SEGMENT_CLAIM"}, {"segment", row.segment}};
}

// How far a box must move to stand wholly inside the screen: nothing when it does, on each axis only what it overhangs.
Vec2 IntoScreen(const Rect& box) {
    // The screen is taken as centred on the origin. With a half width of 5, a box from 4 to 6
    // moves by -1 and one from -7 to -5 by +2. A box that overhangs both edges is aligned to the
    // lower one.
    const Vec2 half = Camera::WorldSize() / 2;
    const auto along = [](float low, float high, float edge) {
        if (low < -edge) return -edge - low;
        if (high > edge) return edge - high;
        return 0.f;
    };
    return {along(box.min.x, box.max.x, half.x), along(box.min.y, box.max.y, half.y)};
}

int FullScale() {
    // The last chest's points are the full length of the bar. The result is at least 1, because
    // callers divide by it.
    const DailyQuestDifficulty* last = DailyQuestSegment::GetMaxSegment();
    return last && last->point > 0 ? last->point : 1;
}

}  // namespace

COMPONENT_FIELDS(DailyQuestController, progressBar, startPosObj, endPosObj, touchBlock, msgRewardInfo, dailyQuestRoot,
                 dailyQuestItem, segmentProgress, segmentTimer, txtSegmentTimer, txtTimer, txtSegmentProgress,
                 dailyQuestProgress, speedModifier);

void DailyQuestController::Awake() {
    Base::Awake();
    // Paired with the RemoveObserver in OnDestroy.
    NotificationCenter::DefaultCenter()->AddObserver(this, NotificationCenterEvent::ADS_LOAD, [this] { OnAdsReady(); });
    DailyQuestSegment::onResetSegmentEvent.Add(this, &DailyQuestController::UpdateSegmentUi);
    // It only keeps taps away while a reward is on its way.
    touchBlock->silent = true;
    touchBlock->pressScale = 1;
}

void DailyQuestController::OnDisable() {
    // Disabling, destroying and hiding each clear this flag, since the window can go away by any
    // of them.
    dailyQuestPoupActive = false;
    Base::OnDisable();
}

void DailyQuestController::OnDestroy() {
    dailyQuestPoupActive = false;
    NotificationCenter::DefaultCenter()->RemoveObserver(this, NotificationCenterEvent::ADS_LOAD);
    Base::OnDestroy();
}

void DailyQuestController::OnShow() {
    Base::OnShow();
    // This is the template that Init clones; it stays hidden while its copies are switched on.
    dailyQuestItem->SetActive(false);
    touchBlock->SetActive(false);
    msgRewardInfo->SetActive(false);
    if (std::exchange(isInit, true)) return;
    Init();
    // Init leaves the list empty when it gave up and hid the window; the top bar must not be taken
    // for it then.
    if (listDailyQuestItems.empty()) return;
    UITopbarManager::Instance()->ShowTopBarGemAndHeart(DataManager::GetNewestResId());
    holdsTopBar = true;
    dailyQuestPoupActive = true;
}

void DailyQuestController::Init() {
    std::vector<int> ids = DailyQuestManager::listQuestIdsActive;
    if (ids.empty()) ids = DailyQuestManager::GetCurrentDailyQuests();
    std::vector<const DailyQuestData*> rows;
    for (const int id : ids) rows.push_back(DailyQuestManager::FindData(id));
    // One id without a row is enough to give up: the loop below dereferences every row, and a
    // partial set of cards is not shown.
    if (rows.empty() || Contains(rows, nullptr)) return OnHide();

    for (const DailyQuestData* row : rows) {
        const Ref<DailyQuestItem> card = Instantiate(dailyQuestItem, dailyQuestRoot);
        card->node().SetLocalPosition({});
        card->node().SetLocalScale(1);
        card->SetActive(true);
        card->Init(*row, this);
        listDailyQuestItems.push_back(card);
    }
    UpdateSegmentUi();
    // The first tick comes without a delay, so the countdowns do not wait a second for their first
    // text.
    timer = MonoExtensions::InvokeRepeatingSafe(this, [this] { Tick(); }, WaitRealSeconds(0), WaitRealSeconds(1));
    // A chest that the points reached and that was never paid.
    MonoExtensions::InvokeSafe(this, [this] { PayAndShowReachedChest(); }, kChestAfterClaimSeconds);
}

void DailyQuestController::Tick() {
    const std::string left = GameUtils::GetTimeStringMapBtn(DailyQuestSegment::GetTimeSegmentLeft().WholeSeconds());
    txtTimer->SetText(left);
    txtSegmentTimer->SetText(left);
    for (const Ref<DailyQuestItem>& card : listDailyQuestItems) {
        if (card) card->UpdateTimer();
    }
}

void DailyQuestController::OnClickBtnClose() {
    HidePreviewGift();
    Base::OnClickBtnClose();
}

void DailyQuestController::OnClickBtnOutSide() {
    HidePreviewGift();
    Base::OnClickBtnOutSide();
}

void DailyQuestController::OnHideAnimation(Action onHideDone) {
    // Gives the top bar back only if this window took it, and only once even if the hide runs
    // again.
    if (std::exchange(holdsTopBar, false)) UITopbarManager::Instance()->UpdateTopBarState();
    // A callback that is already set goes first: the map's chain is resumed only when no one else
    // waits for this window to hide.
    if (checkCanAutoPopupAlert && !onHideCallBack) {
        onHideCallBack = [] {
            if (const Ref<MapView> map = MapView::Instance()) map->CanAutoPopLists();
        };
    }
    dailyQuestPoupActive = false;
    Base::OnHideAnimation(onHideDone);
}

void DailyQuestController::OnPointerDown(const Pointer&) {
    HidePreviewGift();
}

void DailyQuestController::OnAdsReady() {
    for (const Ref<DailyQuestItem>& card : listDailyQuestItems) {
        if (card) card->UpdateWatchAdsButton();
    }
}

void DailyQuestController::UpdateOtherTaskWatchAdsButton(int questId) {
    for (const Ref<DailyQuestItem>& card : listDailyQuestItems) {
        // The card of questId is left out; the caller wants only the others brought up to date.
        if (card && card->Data().id != questId) card->UpdateWatchAdsButton();
    }
}

const DailyQuestData* DailyQuestController::ReplaceQuest(const DailyQuestData& row, bool byCompletion,
                                                         bool backToLevelOne, bool byAdOrGems) {
    // The replacement keeps the type of the old quest, and its level too unless the caller sends
    // it back to level 1.
    return DailyQuestManager::GetRefreshDailyQuestData(row.type, row.id, backToLevelOne ? 1 : row.level,
                                                       &row.exclude_ids, byCompletion, byAdOrGems);
}

void DailyQuestController::OnRefreshNewItem(Ref<DailyQuestItem> card, bool byCompletion, bool backToLevelOne,
                                            bool byAdOrGems) {
    const DailyQuestData row = card->Data();
    // When no replacement is found the card keeps its present quest.
    if (const DailyQuestData* next = ReplaceQuest(row, byCompletion, backToLevelOne, byAdOrGems)) {
        card->Init(*next, this);
        card->ForgetEndTime();
    }
}

void DailyQuestController::OnClaim(Ref<DailyQuestItem>) {
    // Must be set before UpdateSegmentUi, whose last step uses it up; otherwise the bar would jump
    // to the new points instead of growing.
    haveProgressAnim = true;
    UpdateSegmentUi();
    DailyQuestManager::FireOnUpdateRedDot();
}

void DailyQuestController::DoRefresh() {
    for (int round = 0; round < 50; ++round) {
        // Each round starts from the quests that the round before it left on the cards.
        for (const Ref<DailyQuestItem>& card : listDailyQuestItems) {
            if (card) OnRefreshNewItem(card, false, false, false);
        }
    }
}

bool DailyQuestController::ShowsAsPaid(size_t index) const {
    // A chest that is claimed but still waits for its box counts as unpaid here, so its marker
    // stays until the box opens.
    return DailyQuestSegment::IsSegmentClaimed(Segments()[index].segment) && !Contains(chestsToShow, index);
}

void DailyQuestController::UpdateSegmentUi() {
    // For the same reason the bar gives way to the timer only when no box is waiting, even if
    // every chest is claimed.
    const bool allPaid = DailyQuestSegment::IsClaimAllSegment() && chestsToShow.empty();
    segmentTimer->SetActive(allPaid);
    segmentProgress->SetActive(!allPaid);
    // The markers go first, because the label is placed between them and reads the positions set
    // here.
    InitGiftProgressBar();
    UpdateScoreProgressBar();
}

void DailyQuestController::InitGiftProgressBar() {
    const float start = startPosObj->LocalPosition().x;
    const float end = endPosObj->LocalPosition().x;
    const float full = static_cast<float>(FullScale());
    const std::vector<DailyQuestDifficulty>& rows = Segments();
    // Goes by the markers: those without a row are hidden, and rows beyond the last marker get
    // none.
    for (size_t i = 0; i < dailyQuestProgress.size(); ++i) {
        const Ref<DailyQuestProgress>& marker = dailyQuestProgress[i];
        if (i >= rows.size()) {
            marker->SetActive(false);
            continue;
        }
        const DailyQuestDifficulty& row = rows[i];
        const bool paid = ShowsAsPaid(i);
        marker->Init(row, this, paid);
        // Points map evenly onto the track. With start -300, end 300 and full 100, a chest at 25
        // points stands at -300 + 6 * 25 = -150.
        const float x = start + (end - start) / full * static_cast<float>(row.point);
        marker->node().SetLocalPosition({x, marker->node().LocalPosition().y});
        // A hidden marker has still been placed above, since the label may need its position for a
        // midpoint.
        marker->SetActive(row.segment != 0 && !paid);
    }
}

void DailyQuestController::UpdateScoreProgressBar() {
    const int points = DailyQuestSegment::GetPoint();
    const int full = FullScale();
    // Capped at 1, so 120 points of 100 just fill the bar. The casts keep the division from being
    // a whole-number one, which would give 0 until the end.
    const float fill = std::min(static_cast<float>(points) / static_cast<float>(full), 1.f);
    // Stopped for both branches: a tween still running would overwrite a fill that is set
    // directly.
    barTween.Kill();
    if (std::exchange(haveProgressAnim, false)) {
        // Grows from what the bar shows now, so a claim during an earlier animation carries on
        // without a jump back.
        barTween = UIUtils::CountNumberAnim(progressBar->FillAmount(), fill, 0.5f, [bar = progressBar](float value) {
                       if (bar) bar->SetFillAmount(value);
                   }).SetTarget(this);
    } else {
        progressBar->SetFillAmount(fill);
    }
    PlaceProgressLabel(points, full);
}

void DailyQuestController::PlaceProgressLabel(int points, int full) {
    const float y = txtSegmentProgress->node().LocalPosition().y;
    // With every point earned there is no next chest to count towards, so a fixed text stands at x
    // 0.
    if (points >= full) {
        I18nExtension::SetTextI18n(txtSegmentProgress, "DailyQuest/progress_full");
        txtSegmentProgress->node().SetLocalPosition({0, y});
        return;
    }
    const std::vector<DailyQuestDifficulty>& rows = Segments();
    // Looks for the first chest above the points and puts the label midway between it and its
    // predecessor, which is why it starts at 1. With rows at 0, 20 and 50 and 30 points, it reads
    // 30/50 between markers 1 and 2.
    for (size_t i = 1; i < dailyQuestProgress.size() && i < rows.size(); ++i) {
        if (rows[i].point <= points) continue;
        const float middle =
            (dailyQuestProgress[i]->node().LocalPosition().x + dailyQuestProgress[i - 1]->node().LocalPosition().x) / 2;
        txtSegmentProgress->SetText(Format("{}/{}", points, rows[i].point));
        // The limit applies before the 5 is added, so the label's x is never below -400.
        txtSegmentProgress->node().SetLocalPosition({std::max(middle, kLabelLeftmost) + 5, y});
        return;
    }
}

std::optional<size_t> DailyQuestController::PayReachedChest() {
    const int points = DailyQuestSegment::GetPoint();
    const std::vector<DailyQuestDifficulty>& rows = Segments();
    // Pays at most one chest a call, the earliest row that is reached and unclaimed; if two are
    // due, the second needs another call. Row 0 is never paid.
    for (size_t i = 1; i < rows.size(); ++i) {
        if (rows[i].point > points || DailyQuestSegment::IsSegmentClaimed(rows[i].segment)) continue;
        const GameRewards reward{rows[i].reward};
        // Claimed before the reward is saved, so that whatever the saving sets off already finds
        // this chest taken.
        DailyQuestSegment::SetSegmentClaimed(rows[i].segment);
        GameUtils::SaveGameRewards(reward, false, ChestAnalytics(rows[i]), CURRENCY_CHANGE_TYPE::EARNED);
        return i;
    }
    return std::nullopt;
}

void DailyQuestController::HoldChestUntilShown(size_t index) {
    // For a chest that is already paid: from here until CanAutoShowGiftBox takes the index out, it
    // looks unpaid.
    chestsToShow.push_back(index);
}

void DailyQuestController::CanAutoShowGiftBox() {
    // Held chests are shown first, in the order they were held. Only when none is left does this
    // look for a newly reached one to pay.
    if (chestsToShow.empty()) return PayAndShowReachedChest();
    const size_t chest = chestsToShow.front();
    // Taken out before the markers are drawn again, or ShowsAsPaid would keep this chest's marker
    // on screen beside its open box.
    chestsToShow.erase(chestsToShow.begin());
    InitGiftProgressBar();
    ShowChest(chest);
}

void DailyQuestController::PayAndShowReachedChest() {
    const std::optional<size_t> chest = PayReachedChest();
    if (!chest) return;
    // The chest is claimed and not held, so this hides its marker just before the box appears.
    InitGiftProgressBar();
    ShowChest(*chest);
}

void DailyQuestController::ShowChest(size_t index) {
    const DailyQuestDifficulty& row = Segments()[index];
    // A row beyond the markers has no place on the bar, so its box starts from a default position.
    const Vec2 from = index < dailyQuestProgress.size() ? dailyQuestProgress[index]->node().Position() : Vec2();
    // The chest was paid when it was reached; the box only shows it.
    const GiftBoxArgs box{
        .routeSetup = Qavi::Tools::RouteSetup::From(from, 0.4f),
        .gameReward = GameRewards{row.reward},
        .orderInLayer = -1,
        .speedModifier = speedModifier,
        .addImmediately = false,
        .analyticDatas = ChestAnalytics(row),
        .currencyChangeType = CURRENCY_CHANGE_TYPE::EARNED,
        .giftBoxType = index == kLargeBoxRow ? GiftBoxType::Type2 : GiftBoxType::Type1,
        .topbarRestId = -2,
        .boxType = BoxType::GiftBox,
    };
    // The box is captured by value, since the callback can outlive this method's locals.
    EffectUtils::CreatGameRewardAutoCollect(0.6f, {}, Bind([this, box] {
                                                ShowTouchBlock();
                                                HideTouchBlock();
                                                UIUtils::CreateGiftBox(box);
                                            }));
}

void DailyQuestController::OnPreviewGift(const DailyQuestDifficulty& row, Ref<DailyQuestProgress> marker) {
    Node& bubble = msgRewardInfo->node();
    bubble.SetPosition(marker->node().Position() + kPreviewOffset);
    msgRewardInfo->SetActive(true);
    msgRewardInfo->SetInfor(GameRewards{row.reward});
    // The last chests stand near the screen's edge, and at narrow shapes the bubble would leave it.
    bubble.SetLocalScale(1);
    // The body is measured after the bubble has its position, content and scale, because a later
    // change to any of them would make this correction wrong.
    bubble.SetPosition(bubble.Position() + IntoScreen(msgRewardInfo->BodyRect()));
    // The bubble stands beside its chest, so its tail points at that chest rather than at the next one along.
    msgRewardInfo->PointTailAt(marker->node().Position());
    msgRewardInfo->Show();
}

void DailyQuestController::HidePreviewGift() {
    // The bubble may be gone already when the window is closing.
    if (msgRewardInfo) msgRewardInfo->SetActive(false);
}

void DailyQuestController::ShowTouchBlock() {
    touchBlock->SetActive(true);
    touchBlockHide.Stop();
    // Lifts the block by itself if nothing else does, so taps cannot stay blocked for good.
    // Showing it again starts the wait anew.
    touchBlockHide = MonoExtensions::InvokeSafe(this, [this] { HideTouchBlock(); }, kTouchBlockSeconds);
}

void DailyQuestController::HideTouchBlock() {
    // A timer left running could lift a block that was shown after this one.
    touchBlockHide.Stop();
    touchBlock->SetActive(false);
}
