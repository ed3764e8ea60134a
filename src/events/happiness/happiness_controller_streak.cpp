/*
 * Advances the streak in the store at once and lets the bar and gift boxes catch up later.
 * BookStreakDay writes the day, pays its reward and queues an entry in pendingStreak.
 * RunAnimProgress leads to ShowRewardClaimStreak, which takes one entry and moves currentDay on,
 * then to OpenStreakBox and, after the claim, to OnStreakBoxClaimed, which rebuilds the bar from
 * the store through CheckShowStreak. Until then currentDay is the day on display and may trail the
 * stored one. Entries of a stage must stand in ascending day order, because front and back are
 * read as its first and last day.
 */
#include "data/config/game_config_manager.h"
#include "data/rules/game_utils.h"
#include "data/save/data_manager_base.h"
#include "events/happiness/happiness_controller.h"
#include "events/happiness/happiness_manager.h"
#include "events/happiness/reward_box_happiness.h"
#include "events/tournament/msg_reward_infor.h"
#include "ui/analytics/game_analytic_manager.h"
#include "ui/effects/effect_utils.h"
#include "ui/effects/route_controller.h"
#include "ui/facade/gift_box_args.h"
#include "ui/facade/ui_utils.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/ui_constants.h"
#include "ui/reward_flight/route_setup.h"

namespace {

constexpr float kFillSeconds = 0.8f;
constexpr int kShareEvery = 3;
constexpr int kSelectionChangesAfter = 2;
const Vec2 kBoxY{0, -6};
const Vec2 kListUnderStreak{0, 10};

DataManagerBase& Store() {
    return HappinessManager::Store();
}

}  // namespace

void HappinessController::PickMaxStreakStage() {
    const auto& entries = GameConfigManager::Instance()->tableHappiness->streakData;
    maxStreakStage = {};
    for (const StreakHappinessData& entry : entries) {
        // A day of 0 marks that nothing is picked yet, so the first entry is taken even if its
        // stage is 0. On equal stages the earlier entry stays.
        if (entry.streakState > maxStreakStage.streakState || maxStreakStage.day == 0) maxStreakStage = entry;
    }
}

float HappinessController::Fill() const {
    // With a stage of days 4 to 6, day 5 gives (5 - 4 + 1) / 3, two thirds, and day 3 gives 0. The
    // clamp covers a day outside the stage, and an empty stage gives 0 instead of dividing by
    // zero.
    return numDay > 0 ? std::clamp(static_cast<float>(currentDay - startDay + 1) / numDay, 0.f, 1.f) : 0.f;
}

void HappinessController::CheckShowStreak() {
    if (isOldMember) return streakGroup->SetActive(false);
    streakGroup->SetActive(true);
    listRoot->SetLocalPosition(kListUnderStreak);
    const auto& entries = GameConfigManager::Instance()->tableHappiness->streakData;
    streakStage = std::min(Store().GetInt(HappinessManager::KeyStateStreak), maxStreakStage.streakState);
    maxDayStreak = Count(entries);
    listStreak.clear();
    for (const StreakHappinessData& entry : entries) {
        if (entry.streakState == streakStage) listStreak.push_back(entry);
    }
    if (listStreak.empty()) return streakGroup->SetActive(false);
    HappinessManager& tasks = *HappinessManager::Instance();
    // A lapsed streak falls back to the day before its stage begins, so the stage itself is kept:
    // with days 4 to 6 the stored day becomes 3. A cacheTimeReset of 1 or more prevents this, and
    // it is cleared right after, so it works for one pass only.
    if (tasks.CheckResetTimeClaimStreak() && tasks.GetTimeReset2Remaining() <= 0 && cacheTimeReset < 1) {
        Store().SetInt(HappinessManager::KeyDayStreak, listStreak.front().day - 1);
    }
    cacheTimeReset = -1;
    numDay = Count(listStreak);
    startDay = listStreak.front().day;
    lastDay = listStreak.back().day;
    currentDay = Store().GetInt(HappinessManager::KeyDayStreak);
    // The number of entries stands for the last day, which relies on days numbered from 1 without
    // gaps.
    if (currentDay >= maxDayStreak) {
        currentDay = 0;
        Store().SetInt(HappinessManager::KeyDayStreak, 0);
    }
    UpdateProcess();
    CreatGift(numDay);
}

void HappinessController::UpdateProcess() {
    progressFill->SetFillAmount(Fill());
}

void HappinessController::ForceDestroyGift() {
    for (const Ref<RewardBoxHappiness>& box : listGift) {
        if (box) Destroy(box->node());
    }
    listGift.clear();
}

void HappinessController::CreatGift(int count) {
    ForceDestroyGift();
    const auto current = std::ranges::find(listStreak, currentDay, &StreakHappinessData::day);
    const int currentIndex = current == listStreak.end() ? -1 : static_cast<int>(current - listStreak.begin());
    if (msgReward) msgReward->startItemCountIpad = 4;
    // Steps are whole numbers: with the default ends of -420 and 420, three boxes are 280 apart,
    // at -140, 140 and 420.
    const int step = count > 0 ? (endPosProcess - startPosProcess) / count : 0;
    bool routeSet = false;
    for (int k = 0; k < count; ++k) {
        const Ref<Node> copy = Instantiate(k + 1 == count ? bigBoxTemplate : smallBoxTemplate, streakGroup);
        copy->SetActive(true);
        copy->SetLocalPosition({static_cast<float>(startPosProcess + (k + 1) * step), kBoxY.y});
        copy->SetLocalScale(1);
        const Ref<RewardBoxHappiness> box = copy->GetComponent<RewardBoxHappiness>();
        box->SetData(this, k, listStreak[k].day);
        // Reached boxes are hidden but still added to listGift, because OpenStreakBox finds a box
        // by its index in the stage.
        if (k <= currentIndex) {
            box->SetUIOff();
            copy->SetActive(false);
        } else if (!routeSet) {
            // The next day's box is where a reward of this window starts its flight.
            routeSet = true;
            RouteController::Instance()->routeGameRewardSetup = Qavi::Tools::RouteSetup::From(copy->Position(), 0.3f);
        }
        listGift.push_back(box);
    }
}

void HappinessController::RunAnimProgress() {
    progressTween.Kill();
    progressTween =
        UIUtils::CountNumberAnim(progressFill->FillAmount(), Fill(), kFillSeconds,
                                 Bind([this](float value) { progressFill->SetFillAmount(value); }), Bind([this] {
                                     Log::Error("ShowRewardClaimStreak");
                                     ShowRewardClaimStreak();
                                 }))
            .SetTarget(this);
}

// Works from the stored day and stage, not from currentDay, which may still be waiting for the
// display. Each call that gets past the checks adds a day; it gives false, with nothing written,
// for an old member, for fewer than four claimed rows or for a stage without entries.
bool HappinessController::BookStreakDay() {
    if (isOldMember || !ClaimedAllHappiness()) return false;
    const int stage = std::min(Store().GetInt(HappinessManager::KeyStateStreak), maxStreakStage.streakState);
    std::vector<StreakHappinessData> ofStage;
    for (const StreakHappinessData& entry : GameConfigManager::Instance()->tableHappiness->streakData) {
        if (entry.streakState == stage) ofStage.push_back(entry);
    }
    if (ofStage.empty()) return false;
    BookedStreakDay booked{.day = Store().GetInt(HappinessManager::KeyDayStreak) + 1};
    Store().SetInt(HappinessManager::KeyDayStreak, booked.day);
    // The last day of a stage also stores the next stage, capped at the highest: if stage 0 ends
    // on day 3, booking day 3 stores day 3 and stage 1.
    if (booked.day == ofStage.back().day) {
        Store().SetInt(HappinessManager::KeyStateStreak, std::min(maxStreakStage.streakState, stage + 1));
    }
    const auto entry = std::ranges::find(ofStage, booked.day, &StreakHappinessData::day);
    if (entry != ofStage.end()) {
        booked.index = static_cast<int>(entry - ofStage.begin());
        booked.rewards = entry->rewards;
        booked.lastOfStage = booked.index + 1 == Count(ofStage);
        // The day, its reward and the claim's time are stored together, with the collection that earned them.
        GameUtils::SaveGameRewards(entry->rewards, false, {{"change_type", "CLAIM_HAPPINESS_STREAK"}});
        HappinessManager::Instance()->SetTimeClaimStreak();
        // Comes after the writes above so that the reset is what remains: with seven entries, day
        // 7 is stored, paid and then replaced by day 0 and stage 0, while booked still carries 7
        // for the display.
        if (booked.day >= Count(GameConfigManager::Instance()->tableHappiness->streakData)) {
            Store().SetInt(HappinessManager::KeyDayStreak, 0);
            Store().SetInt(HappinessManager::KeyStateStreak, 0);
            Store().SetString(HappinessManager::KeyTimeClaimStreak, "");
        }
        if (booked.day > kSelectionChangesAfter) Store().SetInt(HappinessManager::KeyCompleteInARow, 1);
    }
    pendingStreak.push_back(booked);
    return true;
}

void HappinessController::ShowRewardClaimStreak() {
    HideRewardInfor();
    if (pendingStreak.empty()) return;
    // Copied, since the entry is popped next and the tween's callback needs it later.
    const BookedStreakDay booked = pendingStreak.front();
    pendingStreak.pop_front();
    // Moved on before Fill() is read, so the sweep from 0 ends at the booked day.
    currentDay = booked.day;
    if (booked.index < 0) return;
    progressFill->SetFillAmount(0);
    progressTween.Kill();
    progressTween = UIUtils::CountNumberAnim(0.f, Fill(), kFillSeconds,
                                             Bind([this](float value) { progressFill->SetFillAmount(value); }),
                                             Bind([this, booked] { OpenStreakBox(booked); }))
                        .SetTarget(this);
}

void HappinessController::OpenStreakBox(const BookedStreakDay& booked) {
    const int index = booked.index;
    const Vec2 from = IsIndexIn(listGift, index) && listGift[index] ? listGift[index]->node().Position() : Vec2();
    const GameRewards rewards = booked.rewards;
    const bool last = booked.lastOfStage;
    // The box only presents the reward, hence addImmediately is false: BookStreakDay has already
    // saved it.
    EffectUtils::CreatGameRewardAutoCollect(0.6f, {}, Bind([this, from, rewards, last] {
                                                UIUtils::CreateGiftBox({
                                                    .routeSetup = Qavi::Tools::RouteSetup::From(from, 0.4f),
                                                    .gameReward = rewards,
                                                    .onClaimCb = Bind([this] { OnStreakBoxClaimed(); }),
                                                    .autoPlay = true,
                                                    .speedModifier = speedModifier,
                                                    .addImmediately = false,
                                                    .analyticDatas = Json({{"change_type", "CLAIM_HAPPINESS_STREAK"}}),
                                                    .giftBoxType = last ? GiftBoxType::Type2 : GiftBoxType::Type1,
                                                    .topbarRestId = -2,
                                                });
                                            }));
    GameAnalyticManager::TrackEvent("happiness_claim_streak", Json({{"day", Strings::ToString(booked.day)}}));
}

void HappinessController::OnStreakBoxClaimed() {
    // The share popup is decided first, on days 3, 6, 9 and so on, because CheckShowStreak reloads
    // currentDay. The boxes are destroyed here since CheckShowStreak can return before it reaches
    // CreatGift.
    if (currentDay > 0 && currentDay % kShareEvery == 0) PopupManager::Open(UIConstants::UIHappinessShare);
    ForceDestroyGift();
    CheckShowStreak();
}

bool HappinessController::CheckHasClaimStreak() const {
    return std::ranges::find(listStreak, currentDay, &StreakHappinessData::day) != listStreak.end();
}

// A repeat at the same position closes the bubble. An index outside the stage or an entry without
// rewards leaves it as it stands.
void HappinessController::ShowRewarBox(Vec2 position, int index) {
    if (!msgReward) return;
    if (lastBubblePosition && *lastBubblePosition == position) return HideRewardInfor();
    if (!IsIndexIn(listStreak, index) || listStreak[index].rewards.config.empty()) return;
    lastBubblePosition = position;
    msgReward->node().SetPosition(position);
    msgReward->SetActive(true);
    msgReward->SetInfor(listStreak[index].rewards);
    msgReward->Show();
}

void HappinessController::HideRewardInfor() {
    if (msgReward) msgReward->SetActive(false);
    lastBubblePosition.reset();
}
