/*
 * Drives the map's star bar, which fills with a restaurant's stars and opens gift boxes at set
 * goals, stage by stage. CheckShowStreak loads the saved progress into the members that the other
 * methods read, and runs on enable, on a map change and after a box is claimed.
 * UpdateProcessWithAnim plays the gain of a star, and CanShowRewardGift opens the next box that
 * has been reached. Claims are saved before their effects, so the display follows the stored
 * state. Tapping a box shows a short bubble with its goal or its claimed state.
 */
#include "events/star_gift/star_gift_box_controller.h"

#include "data/rules/game_utils.h"
#include "events/star_gift/reward_box_star_gift.h"
#include "events/star_gift/star_gift_box_manager.h"
#include "progression/rules/api_item_map_support.h"
#include "ui/analytics/game_analytic_manager.h"
#include "ui/effects/effect_utils.h"
#include "ui/facade/gift_box_args.h"
#include "ui/facade/ui_utils.h"
#include "ui/i18n/i18n_extension.h"
#include "ui/map_view/map_pages_view.h"
#include "ui/map_view/map_view.h"
#include "ui/reward_flight/route_setup.h"
#include "ui/reward_popup/game_reward_controller.h"

namespace {

constexpr float kBoxY = -20;
constexpr float kEffectSeconds = 1.5f;
constexpr float kFillSeconds = 0.3f;
constexpr float kBubbleSeconds = 2;
const Vec2 kBubbleOffset{-1.8f, -1};

std::vector<StarGiftBoxModel> OfStage(const std::vector<StarGiftBoxModel>& list, int stage) {
    std::vector<StarGiftBoxModel> boxes;
    for (const StarGiftBoxModel& box : list) {
        if (box.stage == stage) boxes.push_back(box);
    }
    return boxes;
}

}  // namespace

COMPONENT_FIELDS(StarGiftBoxController, Optional(root), Optional(bgProcess), Optional(iconFinishRest),
                 Optional(objGift), Optional(objTut), Optional(spineFx), Optional(rootScale), Optional(msgRequireStar),
                 Optional(msgFinishBox), Optional(imgProcess), Optional(bigBox), Optional(txtRound),
                 Optional(txtRequireStar), startPosProcess, useCustomMsgBubblePos, customMsgBubbleX, customMsgBubbleY,
                 disableCheckIpadUi, scaleIpad, scaleNormal);

void StarGiftBoxController::OnEnable() {
    Base::OnEnable();
    CheckSceneType();
    // The bubble belongs to a box of the restaurant being left, so it goes before the bar is
    // reloaded.
    MapPagesView::onMapChangeEvent.Add(this, [this](int) {
        HideBubble();
        CheckShowStreak();
    });
    CheckShowStreak();
}

void StarGiftBoxController::OnDestroy() {
    t1.Kill();
    Base::OnDestroy();
}

void StarGiftBoxController::CheckSceneType() {
    if (!HasBar()) return;
    const bool tablet = GameUtils::IsScreenIpad() && !disableCheckIpadUi;
    rootScale->SetLocalScale(tablet ? scaleIpad : scaleNormal);
    bgProcess->SetActive(true);
    root->SetActive(true);
    spineFx->SetActive(false);
    // objGift is only the template for CreatGift, which activates each copy itself.
    if (objGift) objGift->SetActive(false);
    HideBubble();
}

float StarGiftBoxController::BarWidth() const {
    return root ? root->Size().x : 0;
}

// Gives the filled share of the current stage, not of the whole restaurant. If the stage before
// ended at 10 stars and this one spans 15, then 16 stars give 6 / 15 = 0.4. A span of zero or less
// counts as full.
float StarGiftBoxController::Fraction(int stars) const {
    return maxStarInStage > 0 ? std::clamp(static_cast<float>(stars - starInStageBefore) / maxStarInStage, 0.f, 1.f)
                              : 1.f;
}

void StarGiftBoxController::CheckShowStreak() {
    if (!HasBar()) return;
    restId = MapView::Restaurant();
    if (StarGiftBoxManager::IsHide(restId)) return rootScale->SetActive(false);
    currentStage = StarGiftBoxManager::GetCurrentStage(restId);
    indexGiftClaimed = StarGiftBoxManager::GetIndexBoxClaimed(restId);
    listData = StarGiftBoxManager::GetListData(restId);
    listCurrentModel = OfStage(listData, currentStage);
    finished = false;
    // No box in the current stage means that every stage is claimed. The last stage is loaded
    // instead, and currentStage is lowered with it so that the span below is measured from the
    // right predecessor.
    if (listCurrentModel.empty()) {
        listCurrentModel = OfStage(listData, currentStage - 1);
        --currentStage;
        finished = true;
        if (listCurrentModel.empty()) return rootScale->SetActive(false);
    }
    // Goals count from the restaurant's first star, and the last box listed in a stage must have
    // the highest. If the stage before ends at 10 and this one at 25, starInStageBefore becomes 10
    // and maxStarInStage 25 - 10 = 15.
    maxStarInStage = listCurrentModel.back().requireStar;
    starInStageBefore = 0;
    if (currentStage > 0 && Count(listData) > 1) {
        const std::vector<StarGiftBoxModel> before = OfStage(listData, currentStage - 1);
        if (!before.empty()) starInStageBefore = before.back().requireStar;
        maxStarInStage -= starInStageBefore;
    }
    currentStar = StarGiftBoxManager::GetNumStar(restId);
    UpdateProcess();
    CreatGift();
    if (finished) {
        iconFinishRest->SetActive(true);
        txtRound->SetText(Strings::ToString(currentStar));
        rootScale->SetActive(false);
        StarGiftBoxManager::SetHideKey(restId);
    } else if (currentStar > 0) {
        rootScale->SetActive(true);
        iconFinishRest->SetActive(false);
        // While cacheAddStar is set, the counter and the fill stay one star behind the loaded
        // count. With 7 stars they show 6, and UpdateProcessWithAnim then plays the step to 7.
        txtRound->SetText(Strings::ToString(StarGiftBoxManager::cacheAddStar ? currentStar - 1 : currentStar));
    } else {
        // No win yet: the first one gives the bar its first star.
        rootScale->SetActive(false);
    }
}

void StarGiftBoxController::UpdateProcess() {
    imgProcess->SetFillAmount(Fraction(StarGiftBoxManager::cacheAddStar ? currentStar - 1 : currentStar));
}

// Builds the views in the order of the stage's boxes, with bigBox as the last. For 3 boxes that is
// two copies of objGift and then bigBox, and later calls add nothing.
void StarGiftBoxController::CreatGift() {
    const int count = Count(listCurrentModel);
    // The boxes are made once and moved for later stages and restaurants; every stage has as many.
    while (Count(listGift) < count - 1) {
        const Ref<Node> copy = Instantiate(objGift, root);
        copy->SetActive(true);
        listGift.push_back(copy->GetComponent<RewardBoxStarGift>());
    }
    if (Count(listGift) < count) listGift.push_back(bigBox);
    ReCheckUiGift();
}

void StarGiftBoxController::ReCheckUiGift() {
    const float width = BarWidth();
    const int count = std::min(Count(listCurrentModel), Count(listGift));
    for (int i = 0; i < count; ++i) {
        const StarGiftBoxModel& box = listCurrentModel[i];
        const Ref<RewardBoxStarGift>& view = listGift[i];
        if (!view) continue;
        view->Bind(this, i);
        // A single number stands for all claims: a box is claimed when its giftId is at or below
        // indexGiftClaimed, so ids must rise in claiming order.
        view->SetClaimed(indexGiftClaimed >= box.giftId);
        // bigBox keeps the place it has in the scene; the copies are placed by their goals. With a
        // width of 300, a span of 15 and 10 stars before the stage, a goal of 16 lands at 300 / 15
        // * 6 = 120, plus startPosProcess.
        if (view != bigBox) {
            view->node().SetLocalPosition(
                {width / std::max(maxStarInStage, 1) * (box.requireStar - starInStageBefore) + startPosProcess, kBoxY});
            view->node().SetLocalScale(1);
        }
    }
}

void StarGiftBoxController::UpdateProcessWithAnim(const Action& onFinish) {
    // With no bar on show there is nothing to play, but onFinish still runs so that the caller's
    // sequence goes on.
    if (!HasBar() || !rootScale->IsActiveSelf()) return onFinish ? onFinish() : void();
    txtRound->SetText(Strings::ToString(currentStar));
    const float from = imgProcess->FillAmount();
    const float to = Fraction(currentStar);
    const float width = BarWidth();
    spineFx->SetLocalPosition({width * from + startPosProcess, spineFx->LocalPosition().y});
    spineFx->SetActive(true);
    // The effect travels from the old fill to the new one and outlasts the fill tween, so onFinish
    // waits for the effect.
    Tween::MoveLocalX(spineFx, spineFx->LocalPosition().x + width * (to - from) + 5, kEffectSeconds)
        .OnComplete(Bind([this, onFinish] {
            spineFx->SetActive(false);
            if (onFinish) onFinish();
        }))
        .SetTarget(this);
    Tween::Fill(imgProcess, to, kFillSeconds).SetTarget(this);
}

// Does more than test: it opens the first box that is reached and unclaimed, one per call. On
// true, onFinish runs after the player claims the box. On false it is never called, and the caller
// has to continue by itself.
bool StarGiftBoxController::CanShowRewardGift(const Action& onFinish) {
    if (!HasBar() || !rootScale->IsActiveSelf()) return false;
    for (int i = 0; i < Count(listCurrentModel); ++i) {
        const StarGiftBoxModel& box = listCurrentModel[i];
        if (box.requireStar > currentStar || box.giftId <= indexGiftClaimed) continue;
        // Without a view there is no place for the box to come from, so this stops before anything
        // is claimed.
        if (!IsIndexIn(listGift, i) || !listGift[i]) return false;
        OpenBox(box, i, onFinish);
        return true;
    }
    return false;
}

void StarGiftBoxController::OpenBox(const StarGiftBoxModel& box, int index, const Action& onFinish) {
    // The callbacks below run later, when a map change may have given restId another value, so
    // they use this copy.
    const int rest = restId;
    // The claim and its rewards are stored before any of the box shows, in this frame.
    StarGiftBoxManager::SetClaimGiftBox(rest, box.giftId);
    const bool lastOfStage = index + 1 == Count(listCurrentModel);
    if (lastOfStage) {
        // Moves the saved progress to the next stage, which the CheckShowStreak call after the
        // claim then loads.
        StarGiftBoxManager::SetClaimStage(rest, box.stage + 1);
        GameAnalyticManager::TrackEvent("StarBoxClaim", Json({{"level", rest}, {"boxId", box.giftId}}));
    }
    const Json analytics = Json({{"change_type", "STAR_GIFT_BOX"}, {"location", "MAP"}});
    GameUtils::SaveGameRewards(box.rewards, false, analytics);
    const Vec2 from = listGift[index]->node().Position();
    // box refers into listCurrentModel, which CheckShowStreak replaces, so the delayed callback
    // needs its own copy of the rewards.
    const GameRewards rewards = box.rewards;
    EffectUtils::CreatGameRewardAutoCollect(1, {}, Bind([this, from, rewards, analytics, rest, onFinish] {
                                                const Ref<GameRewardController> gift = UIUtils::CreateGiftBox({
                                                    .routeSetup = Qavi::Tools::RouteSetup::From(from, 0.4f),
                                                    .gameReward = rewards,
                                                    .onClaimCb = Bind([this, onFinish] {
                                                        // The reload comes before onFinish so that a
                                                        // following CanShowRewardGift sees the new
                                                        // indexGiftClaimed and moves on to the next box.
                                                        CheckShowStreak();
                                                        if (onFinish) onFinish();
                                                    }),
                                                    .addImmediately = false,
                                                    .analyticDatas = analytics,
                                                    .giftBoxType = GiftBoxType::Type1,
                                                    .topbarRestId = rest,
                                                });
                                                // Kept with the box and shown nowhere, as the box keeps its title.
                                                if (gift) {
                                                    gift->SetActiveMsgTextNew(
                                                        I18nExtension::GetTextI18n("star_box_title1"), {}, false);
                                                }
                                            }));
}

// Gives the counter's position, or a default Vec2 when there is no counter.
Vec2 StarGiftBoxController::GetStarPos() const {
    return txtRound ? txtRound->node().Position() : Vec2();
}

void StarGiftBoxController::ShowFxStarClaim() {
    if (!txtRound) return;
    const Ref<Node> counter = txtRound->node();
    Tween::Sequence()
        .Append(Tween::Scale(counter, 1.2f, 0.2f))
        .Append(Tween::Scale(counter, 0.9f, 0.15f))
        .Append(Tween::Scale(counter, 1, 0.15f))
        .SetTarget(this);
}

void StarGiftBoxController::ShowTutFocus() {
    if (objTut) objTut->SetActive(true);
}

void StarGiftBoxController::HideTutFocus() {
    if (objTut) objTut->SetActive(false);
}

// Shows the full loaded count, without the star that CheckShowStreak holds back for cacheAddStar.
void StarGiftBoxController::SetCurrentStar() {
    if (txtRound) txtRound->SetText(Strings::ToString(currentStar));
}

void StarGiftBoxController::ShowBubble(int index) {
    if (!msgRequireStar || !msgFinishBox || !IsIndexIn(listGift, index) || !IsIndexIn(listCurrentModel, index)) return;
    const Vec2 at = listGift[index]->node().Position() +
                    (useCustomMsgBubblePos ? Vec2(customMsgBubbleX, customMsgBubbleY) : kBubbleOffset);
    // The position identifies the box whose bubble is open, so a second tap on the same box closes
    // it.
    if (lastPositon && *lastPositon == at) return HideBubble();
    // Ends the previous bubble's timer, which would otherwise cut the new one short. It also
    // clears lastPositon, so it has to come before the assignment below.
    HideBubble();
    lastPositon = at;
    const StarGiftBoxModel& box = listCurrentModel[index];
    const Ref<Node> bubble = indexGiftClaimed >= box.giftId ? msgFinishBox : msgRequireStar;
    if (bubble == msgRequireStar) {
        I18nExtension::SetTextI18n(
            txtRequireStar, "msg_require_star_gift_box",
            {{"GOAL", box.requireStar}, {"REST_NAME", APIItemMapSupport::GetNameRestI18(restId)}});
    }
    bubble->SetPosition(at);
    bubble->SetActive(true);
    // Real time lets the bubble close even while game time is slowed or paused.
    t1 = Tween::Delay(kBubbleSeconds, Bind([this] { HideBubble(); })).SetRealTime().SetTarget(this);
}

void StarGiftBoxController::HideBubble() {
    t1.Kill();
    // Forgetting the position lets the next tap on the same box open its bubble again after a
    // timed close.
    lastPositon.reset();
    if (msgRequireStar) msgRequireStar->SetActive(false);
    if (msgFinishBox) msgFinishBox->SetActive(false);
}
