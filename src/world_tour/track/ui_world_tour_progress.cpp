/*
 * Shows the star track as a recycled list of steps, and books and animates the claim of the next
 * step reached. UpdateScrollView reads the plane's step into a static index and has the list
 * rebuild its rows, each of which compares itself with that index to show or hide its own plane.
 * CheckProgressReward books a claim first, then flies the plane and opens the gift box. Rows are
 * reused and exist only while in view, so code that needs one looks it up by index and handles
 * null.
 */
#include "world_tour/track/ui_world_tour_progress.h"

#include "data/rules/game_utils.h"
#include "progression/rules/api_item_map_support.h"
#include "ui/analytics/game_analytic_manager.h"
#include "ui/audio/audio_manager.h"
#include "ui/facade/gift_box_args.h"
#include "ui/facade/ui_utils.h"
#include "ui/i18n/i18n_extension.h"
#include "ui/reward_popup/game_reward_controller.h"
#include "world_tour/screens/ui_world_tour.h"
#include "world_tour/tour/world_tour_manager.h"

COMPONENT_FIELDS(UIWorldTourProgress, scrollRect, speedRouteFly);
COMPONENT_FIELDS(WorldTourProgressItem, rect, imgCircleAmount, imgDots, animFillFx, animFx, airPlane, btnStar, btnGift,
                 txtStar, txtStarDis, doneObject, bubbleObject, iconReward, lstIconGift);
COMPONENT_FIELDS(WorldTourPlane, imgBubble, txtStar);

namespace {

constexpr float kFlightSeconds = 1.5f;
constexpr float kFillSeconds = 1;
// The fill effect's local y is fraction * kFxTravel + kFxBase: -25.6 when empty, 0.9 at half and
// 27.4 when full.
constexpr float kFxTravel = 53;
constexpr float kFxBase = -25.6f;
constexpr int kNodesInView = 6;

const Vec2 kStarBubbleShift{-1.9f, -1.5f};
const Vec2 kGiftBubbleShift{-2, -1.5f};

// The same report goes with the saved rewards, the tracked event and the gift box. The step is
// written as text, the star total as it stands at the call.
Json ClaimReport(int index) {
    return {{"change_type", "WORLD_TOUR_PROGRESS_CLAIM"},
            {"location", "MAP"},
            {"progress", std::to_string(index)},
            {"total_star", WorldTourManager::TotalStars()}};
}

// Gives null for a step that has no row at the moment, such as one scrolled out of view or past
// the end.
Ref<WorldTourProgressItem> ShownNode(const Ref<RecycledList>& list, int index) {
    const Ref<ListItem> item = list->ShownItem(index);
    return item ? item->GetComponent<WorldTourProgressItem>() : nullptr;
}

}  // namespace

// The list is copied, and the width is set before the scroll view updates because the rows take
// their size from it.
void UIWorldTourProgress::Init(const std::vector<WorldTourRewardData>& list, float width, Ref<UIWorldTour> window) {
    data = list;
    parentWidth = width;
    controller = window;
    UpdateScrollView();
}

void UIWorldTourProgress::UpdateScrollView() {
    // Set before any row is built, since WorldTourProgressItem::Init reads it to decide which row
    // shows the plane.
    airPlaneProgressIdx = WorldTourManager::FindProgressIndex();
    if (!isInitScrollView) InitScrollView();
    // The move to the plane's node builds the rows in view anew from the data, so the count alone is set first.
    scrollRect->SetItemCount(static_cast<int>(data.size()), false);
    scrollRect->MoveToItem(airPlaneProgressIdx, 0);
    // A step without a row leaves the earlier reference in place; on the last step there is no
    // next row to find.
    currentProgressItem = ShownNode(scrollRect, airPlaneProgressIdx) ?: currentProgressItem;
    nextProgressItem = ShownNode(scrollRect, airPlaneProgressIdx + 1) ?: nextProgressItem;
}

// Runs once per component, guarded by isInitScrollView; a second run would add the drag handlers
// again.
void UIWorldTourProgress::InitScrollView() {
    scrollRect->Init(static_cast<int>(data.size()), Bind(&UIWorldTourProgress::OnGetItemByIndex));
    for (Event<>* gesture : {&scrollRect->onBeginDrag, &scrollRect->onDrag, &scrollRect->onEndDrag}) {
        gesture->Add(this, [this] {
            HideRewardBubble();
            HideMsgInfor();
        });
    }
    isInitScrollView = true;
}

// Builds one row when the list asks for it. A step with a threshold of 0 stars uses the start
// template and claim index 0; the others use their position as claim index.
void UIWorldTourProgress::OnGetItemByIndex(int index) {
    if (index < 0 || index >= static_cast<int>(data.size())) return;
    const WorldTourRewardData& entry = data[static_cast<size_t>(index)];
    const WorldTourRewardData* previous = index >= 1 ? &data[static_cast<size_t>(index - 1)] : nullptr;
    const bool start = entry.star == 0;
    const Ref<ListItem> item = scrollRect->NewItem(start ? "progress_start" : "progress_item");
    // Six steps share the width of the window, so a width of 600 gives rows of 100. The height is
    // the template's own.
    item->node().SetSizeDelta({parentWidth / kNodesInView, item->node().SizeDelta().y});
    item->GetComponent<WorldTourProgressItem>()->Init(entry, index, start ? 0 : index, previous);
    item->initialized = true;
    // The width was changed after the list created the row, so the list has to be told to measure
    // it again.
    scrollRect->OnItemSizeChanged(index);
}

// The claim is booked in the frame that finds it; the plane's flight and the box only show it. A node out of view,
// or a step with nothing to give, is paid or passed without them.
void UIWorldTourProgress::CheckProgressReward() {
    int prev = 0;
    int current = 0;
    const WorldTourRewardData* found = WorldTourManager::FindRewardData(prev, current);
    // No step found, or one equal to the present one, means that there is nothing to claim.
    if (!found || prev == current) return;
    // Copied because the box is shown after the flight, when the manager's entry need not be the
    // same any more.
    const WorldTourRewardData entry = *found;
    if (entry.reward.empty()) {
        // The claim index has to move before the search runs again, or the same empty step would
        // be found without end.
        WorldTourManager::SetClaimIndex(current);
        return CheckProgressReward();
    }
    const Ref<WorldTourProgressItem> from = ShownNode(scrollRect, prev);
    const Ref<WorldTourProgressItem> to = ShownNode(scrollRect, current);
    Claim(entry, current);
    // Without both rows there is no flight to show. The box starts from the zero position, and the
    // rebuild puts the plane on its new step.
    if (!from || !to) {
        ShowBox(entry, current, {});
        UpdateScrollView();
        return;
    }
    // The touch lock is released only in the landing callback. PlayAnimMoveAirPlane returns
    // without calling it when a row is missing, so both rows must be checked before locking.
    if (controller) controller->LockTouch();
    PlayAnimMoveAirPlane(prev, current, Bind([this, entry, current] {
                             if (controller) controller->UnLockTouch();
                             ShowBox(entry, current, PositionGiftBox());
                         }));
}

// Static and free of any row or window, so the step and its rewards can be booked whether or not
// anything is on show.
void UIWorldTourProgress::Claim(const WorldTourRewardData& entry, int index) {
    WorldTourManager::SetClaimIndex(index);
    const Json report = ClaimReport(index);
    GameRewards rewards;
    rewards.config = entry.reward;
    GameUtils::SaveGameRewards(rewards, false, report, CURRENCY_CHANGE_TYPE::EARNED);
    GameAnalyticManager::TrackEvent("WORLD_TOUR_PROGRESS_CLAIM", report);
}

// Builds the rewards a second time for display only; Claim has already saved them, hence
// addImmediately is false.
void UIWorldTourProgress::ShowBox(const WorldTourRewardData& entry, int index, Vec2 from) {
    const Json report = ClaimReport(index);
    GameRewards rewards;
    rewards.config = entry.reward;
    auto route = Qavi::Tools::RouteSetup::From(from, 0.5f);
    // The second box type needs a gift type above 0 and no restaurant: restaurant 0 with gift 2
    // gives Type2, while restaurant 5 with gift 2, or restaurant 0 with gift 0, gives Type1.
    const Ref<GameRewardController> box = UIUtils::CreateGiftBox({
        .routeSetup = route,
        .gameReward = rewards,
        .autoPlay = true,
        .speedModifier = speedRouteFly,
        .addImmediately = false,
        .analyticDatas = report,
        .giftBoxType = entry.reward_rest_id == 0 && entry.gift_type > 0 ? GiftBoxType::Type2 : GiftBoxType::Type1,
        .topbarRestId = -1,
    });
    if (!box) return;
    box->SetPlayFlyAnimation();
    // The unlock message names the first restaurant among the rewards; without one the box keeps
    // its usual text.
    const auto restaurant = std::find_if(entry.reward.begin(), entry.reward.end(), [](const GameRewardItem& item) {
        return item.type == REWARD_TYPE::RESTAURANT;
    });
    if (restaurant != entry.reward.end()) {
        box->SetActiveMsgTextNew(
            I18nExtension::GetTextI18n("Event/world_tour_progress_unlock_rest",
                                       {{"REST_NAME", APIItemMapSupport::GetNameRestI18(restaurant->resId)}}),
            {}, false);
    }
}

void UIWorldTourProgress::PlayAnimMoveAirPlane(int from, int to, Action callback) {
    const Ref<WorldTourProgressItem> start = ShownNode(scrollRect, from);
    const Ref<WorldTourProgressItem> end = ShownNode(scrollRect, to);
    if (!start || !end) return;
    // Kept for the landing callback, which opens the gift box at this node's position.
    objPositionGiftBox = end->btnGift->node();
    end->SetDone();
    start->SetActivePlane(true);
    // An earlier flight is stopped, so that two tweens never move planes at once.
    flight.Kill();
    // Each row owns a plane. The starting row's plane flies to the world x of the target row's
    // plane, and on landing the two swap visibility. The y is left alone.
    flight = Tween::MoveX(start->airPlane->node(), end->airPlane->node().Position().x, kFlightSeconds)
                 .SetRealTime()
                 .SetTarget(this)
                 .OnComplete(Bind([this, start, end, to, callback] {
                     if (start) {
                         // The plane goes back to the middle of its row before it is hidden,
                         // because the row will be used again.
                         start->ResetPlane();
                         start->SetActivePlane(false);
                     }
                     if (end) end->SetActivePlane(true);
                     // The callback runs before the refill, so it reads the gift's position while
                     // the rows are still those of the flight.
                     if (callback) callback();
                     // The refilled rows compare themselves with this index, so it has to change
                     // first.
                     airPlaneProgressIdx = to;
                     RefillShown();
                 }));
}

void UIWorldTourProgress::RefillShown() {
    scrollRect->RefreshShownItems();
}

void UIWorldTourProgress::ForceMoveScrollToEnd() {
    scrollRect->MoveToItem(static_cast<int>(data.size()), 0);
}

void UIWorldTourProgress::HideRewardBubble() {
    if (const Ref<UIWorldTour> window = UIWorldTour::Instance()) window->HideRewardBubble();
}

void UIWorldTourProgress::HideMsgInfor() {
    if (const Ref<UIWorldTour> window = UIWorldTour::Instance()) window->HideMsgInfor();
}

Vec2 UIWorldTourProgress::PositionGiftBox() const {
    // Zero until a flight or SetPositionGiftBox has named a node.
    return objPositionGiftBox ? objPositionGiftBox->Position() : Vec2{};
}

void WorldTourProgressItem::Start() {
    btnStar->onClick.Add(this, &WorldTourProgressItem::OnClickBtnStar);
    btnGift->onClick.Add(this, &WorldTourProgressItem::OnClickBtnGift);
}

void WorldTourProgressItem::Init(const WorldTourRewardData& entry, int nodeIndex, int claimIndex,
                                 const WorldTourRewardData* previous) {
    // Both entries are copied, so the row holds no pointer into the track's list, which the next
    // Init replaces.
    data = entry;
    prevData = previous ? std::optional(*previous) : std::nullopt;
    claim_index = claimIndex;
    index = nodeIndex;
    txtStar->SetText(std::to_string(entry.star));
    txtStarDis->SetText(std::to_string(entry.star));
    // A reused row may still show its former gift, so all icons are hidden before one is chosen.
    GiftInit();
    if (entry.reward_rest_id == 0) {
        SetIconGiftBox(entry.gift_type);
    } else if (const Sprite restaurant = Sprite::Find(Format("iconEvent/res{}", entry.reward_rest_id))) {
        iconReward->sprite = restaurant;
        iconReward->node().SetActive(true);
    }
    WorldTourManager::IsClaimIndex(claim_index) ? SetDone() : SetNormal();
    SetActivePlane(index == UIWorldTourProgress::airPlaneProgressIdx);
    airPlane->UpdateStar();
}

void WorldTourProgressItem::GiftInit() {
    iconReward->node().SetActive(false);
    for (const Ref<Node>& icon : lstIconGift) icon->SetActive(false);
}

void WorldTourProgressItem::SetIconGiftBox(int giftIndex) {
    // An index outside the list matches no icon and leaves them all hidden.
    for (size_t i = 0; i < lstIconGift.size(); ++i) lstIconGift[i]->SetActive(static_cast<int>(i) == giftIndex);
}

void WorldTourProgressItem::SetDone() {
    doneObject->SetActive(true);
    bubbleObject->SetActive(false);
    txtStar->node().SetActive(false);
    txtStarDis->node().SetActive(false);
    imgCircleAmount->SetFillAmount(1);
}

// Share of the way from the previous threshold to this one, held within 0 and 1. With thresholds
// 10 and 15, 12 stars give 2 / 5 = 0.4, 8 give 0 and 17 give 1. Where the target is not above the
// previous one, as on the start step, the result is 1 and nothing is divided by zero.
float WorldTourProgressItem::Fraction(int stars) const {
    const int target = data->star;
    const int previous = prevData ? prevData->star : 0;
    return target > previous
               ? Clamp(static_cast<float>(stars - previous) / static_cast<float>(target - previous), 0.f, 1.f)
               : 1.f;
}

void WorldTourProgressItem::SetNormal() {
    const int stars = WorldTourManager::TotalStars();
    const int target = data->star;
    const int previous = prevData ? prevData->star : 0;
    doneObject->SetActive(false);
    bubbleObject->SetActive(true);
    txtStar->node().SetActive(true);
    imgDots->SetActive(false);
    // The step being worked on. With thresholds 10 and 15 this takes 10 to 14 stars; 15 falls
    // through to the full circle below.
    if (previous <= stars && stars < target) {
        imgCircleAmount->SetFillAmount(Fraction(stars));
    } else if (stars < target) {
        // An earlier step is still unreached, for example 7 stars with thresholds 10 and 15, so
        // the circle is empty and the disabled text replaces the normal one.
        imgCircleAmount->SetFillAmount(0);
        txtStar->node().SetActive(false);
        txtStarDis->node().SetActive(true);
    } else {
        // Enough stars, but not yet claimed: the circle is full while the bubble stays and the
        // done mark is hidden.
        imgCircleAmount->SetFillAmount(1);
        txtStarDis->node().SetActive(false);
    }
}

void WorldTourProgressItem::OnPlayAnimCircle() {
    Log::Error("OnPlayAnimCircle");
    const int stars = WorldTourManager::TotalStars();
    // Plays the gain of one star, so the total must already include it. With thresholds 10 and 15
    // and 13 stars, the fill runs from 0.4 to 0.6 and the effect's y from -4.4 to 6.2.
    const float from = Fraction(stars - 1);
    const float to = Fraction(stars);
    imgCircleAmount->SetFillAmount(from);
    Tween::Fill(imgCircleAmount, to, kFillSeconds).SetRealTime().SetTarget(imgCircleAmount);
    animFillFx->SetActive(true);
    txtStar->node().SetActive(true);
    txtStarDis->node().SetActive(false);
    animFx->SetLocalPosition({animFx->LocalPosition().x, from * kFxTravel + kFxBase});
    // Takes as long as the fill tween, so that the effect keeps level with the edge of the fill.
    Tween::MoveLocalY(animFx, to * kFxTravel + kFxBase, kFillSeconds)
        .SetRealTime()
        .SetTarget(animFx)
        .OnComplete(Bind([this] {
            animFx->SetLocalPosition({animFx->LocalPosition().x, 0});
            animFillFx->SetActive(false);
        }));
}

void WorldTourProgressItem::OnClickBtnStar() {
    // A claimed step no longer answers on its star, whereas its gift button still shows the
    // rewards.
    if (doneObject->IsActiveSelf() || !data) return;
    AudioManager::Instance()->PlaySoundBtn();
    if (const Ref<UIWorldTour> window = UIWorldTour::Instance()) {
        window->ShowRewardBubble(btnStar->node().Position() + kStarBubbleShift, data->reward, *data);
    }
}

void WorldTourProgressItem::OnClickBtnGift() {
    if (!data) return;
    AudioManager::Instance()->PlaySoundBtn();
    if (const Ref<UIWorldTour> window = UIWorldTour::Instance()) {
        window->ShowRewardBubble(btnGift->node().Position() + kGiftBubbleShift, data->reward, *data);
    }
}

void WorldTourProgressItem::SetActivePlane(bool active) {
    airPlane->node().SetActive(active);
}

// Undoes the flight's shift along x and keeps the height.
void WorldTourProgressItem::ResetPlane() {
    airPlane->node().SetLocalPosition({0, airPlane->node().LocalPosition().y});
}

void WorldTourPlane::UpdateStar() {
    txtStar->SetText(std::to_string(WorldTourManager::TotalStars()));
}

// Shows the count from before the latest star, the value from which PlayStarAnim starts: with 13
// stars the text reads 12, then counts from 12 to 13.
void WorldTourPlane::MinusStar() {
    txtStar->SetText(std::to_string(WorldTourManager::TotalStars() - 1));
}

void WorldTourPlane::PlayStarAnim() {
    const int stars = WorldTourManager::TotalStars();
    UIUtils::OnPlayCountAnimation(stars - 1, stars, 1, txtStar);
}

// A short bounce of 0.35 seconds in all that ends at scale 1, so repeated plays do not add up.
void WorldTourPlane::ScaleBubblePlane() {
    Tween::Sequence()
        .Append(Tween::Scale(imgBubble, 1.1f, 0.15f))
        .Append(Tween::Scale(imgBubble, 0.95f, 0.1f))
        .Append(Tween::Scale(imgBubble, 1, 0.1f))
        .SetRealTime()
        .SetTarget(imgBubble);
}
