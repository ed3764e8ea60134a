/*
 * Binds one reward to an icon and a text and moves that view about, whether it stands in a grid or
 * flies. Binding stores the item before ShowIcon runs, since the icon's name is looked up from the
 * stored item. Flights along a route need a RouteFly on the same node; those to the top bar add a
 * scaling stage, a wait and an optional trail, and then hide the view. The other moves are plain
 * tweens and need no RouteFly.
 */
#include "ui/reward_popup/reward_item.h"

#include "content/bundles/resource_manager.h"
#include "data/rules/game_utils.h"
#include "ui/effects/route_controller.h"
#include "ui/facade/ui_utils.h"
#include "ui/popups/popup_manager.h"
#include "ui/reward_flight/effect_fly_reward.h"
#include "ui/reward_flight/reward_icon.h"
#include "ui/reward_flight/route_fly.h"
#include "ui/reward_popup/game_reward_controller.h"

using namespace Qavi::Tools;

namespace {

// Given to both the view and its trail, so that they set off together.
constexpr float kRouteStartDelay = 0.2f;
constexpr float kPlateMargin = 40;

}  // namespace

COMPONENT_FIELDS(RewardItem, imgIcon, txtRewards, Optional(imgRewardBG), Optional(rootObj), Optional(imgIconGlow),
                 Optional(flyAnimation), Optional(lightRotationParticle), Optional(particleSystemRender),
                 Optional(effectFlyReward), delayFly, scaleOrigin, type);

std::string RewardItem::QuantityText(const GameRewardItem& reward, bool asTime) {
    if (asTime) return GameUtils::GetTimeString(reward.quantity);
    return Format("{}{}", UIUtils::GetPrefixTextItem(reward.type), reward.quantity);
}

bool RewardItem::ShowsTime(REWARD_TYPE kind) {
    using enum REWARD_TYPE;
    return Contains(
        std::array{HEART, MONEY_MAKER_UNLIMIT, TELFON_UNLIMIT, FLASH_FRY_UNLIMIT, COMBO_UNLIMIT, HELPING_HAND_UNLIMIT},
        kind);
}

void RewardItem::Init(const GameRewardItem& reward, bool fade) {
    item = reward;
    type = reward.type;
    ShowIcon({}, fade ? 0 : 1);
    SetTextNumber(reward);
}

void RewardItem::SetDataItem(const GameRewardItem& reward, Sprite sprite) {
    SetDataItem(reward, reward.type, reward.quantity, QuantityText(reward, ShowsTime(reward.type)), sprite);
}

void RewardItem::SetDataItem(const GameRewardItem& reward, float scale, Sprite sprite) {
    SetDataItem(reward, sprite);
    node().SetLocalScale(scale);
}

void RewardItem::SetDataItem(const GameRewardItem& reward, REWARD_TYPE kind, int amount, const std::string& text,
                             Sprite sprite) {
    item = reward;
    type = kind == REWARD_TYPE::NONE ? reward.type : kind;
    // With NONE and -1, a COIN item of 50 gives type COIN and quantity 50. An amount of 0 is kept
    // as 0, and item.type stays the reward's own even when kind differs.
    quantity = amount < 0 ? reward.quantity : amount;
    ShowIcon(sprite, 0);
    SetTextNumber(text);
}

void RewardItem::SetDataItem(const GameRewardItem& reward, float scale, REWARD_TYPE kind, int amount,
                             const std::string& text, Sprite sprite) {
    SetDataItem(reward, kind, amount, text, sprite);
    node().SetLocalScale(scale);
}

void RewardItem::SetData(const GameRewardItem& reward) {
    item = reward;
    type = reward.type;
    ShowIcon({}, 0);
    Tween::Sequence()
        .Append(Tween::Scale(node(), 1.1f, 0.2f))
        .Append(Tween::Scale(node(), 0.95f, 0.15f))
        .Append(Tween::Scale(node(), 1.05f, 0.15f))
        .Append(Tween::Scale(node(), 1, 0.15f));
    // HEART alone is written as a duration here; the other kinds in ShowsTime get a prefixed
    // number.
    SetTextNumber(QuantityText(reward, type == REWARD_TYPE::HEART));
}

void RewardItem::LoadIcon(const GameRewardItem& reward) {
    ShowRewardIcon(imgIcon, GameUtils::GetGameRewardItemSpriteName(reward));
}

void RewardItem::SetTextNumber(const std::string& text) {
    if (txtRewards) SetText(text);
}

void RewardItem::SetTextNumber(const GameRewardItem& reward) {
    SetTextNumber(QuantityText(reward, ShowsTime(reward.type)));
}

Ref<RouteFly> RewardItem::MyRouteFly() const {
    return GetComponent<RouteFly>();
}

void RewardItem::SetupLayer() {
    // The order is read at the time of the call. With popupOrderInLayer at 10 the view sorts at 13
    // and its trail, one below it, at 12.
    node().GetOrAddComponent<Canvas>()->SetSorting(PopupManager::UI_LAYER, PopupManager::popupOrderInLayer + 3);
}

void RewardItem::SetImage(Sprite sprite, float alpha) {
    if (sprite) imgIcon->sprite = sprite;
    // A fade still running would go on changing the alpha set below. Because 0 starts a one-second
    // fade to full, this method cannot keep an icon invisible.
    iconFade.Kill();
    imgIcon->SetAlpha(alpha);
    if (alpha == 0) iconFade = Tween::Fade(imgIcon, 1, 1);
}

void RewardItem::ShowIcon(Sprite sprite, float alpha) {
    if (!sprite) ShowRewardIcon(imgIcon, GameUtils::GetGameRewardItemSpriteName(item, isBoxEventItem));
    SetImage(sprite, alpha);
}

void RewardItem::LoadItemImgGlow(Callback<Sprite> onLoaded) const {
    ResourceManager::LoadSpriteFromCommonAtlas(GameUtils::GetGameRewardItemSpriteNameGlow(item), onLoaded);
}

void RewardItem::OnFadeItemImgGlow(Action onFinish) {
    // Without a glow onFinish runs at once; otherwise it comes after 0.25 + 1.5 = 1.75 seconds.
    if (!imgIconGlow) return onFinish();
    Tween::Fade(imgIconGlow, 0, 1.5f).SetDelay(0.25f).OnComplete(onFinish);
}

void RewardItem::SetQuantityActive(bool active) {
    if (imgRewardBG) imgRewardBG->SetActive(active);
    txtRewards->SetActive(active);
}

void RewardItem::SetAlphaImgRewardBG(float amount, bool fade, Action onFinish) {
    // Without a plate onFinish is not called, so no step that must happen may depend on it.
    if (!imgRewardBG) return;
    const Ref<CanvasGroup> plate = imgRewardBG->node().GetOrAddComponent<CanvasGroup>();
    plate->alpha = 0;
    if (fade) Tween::FadeGroup(plate, amount, 0.25f).OnComplete(onFinish);
}

void RewardItem::ResizeFitText() {
    if (!imgRewardBG || !txtRewards->GetComponent<SizeFitter>()) return;
    // Rebuilt first so that the measured width belongs to the current text. A text 90 wide gives a
    // plate of 130; the height stays.
    Layout::Rebuild(txtRewards->node());
    Node& plate = imgRewardBG->node();
    plate.SetSize({txtRewards->PreferredWidth() + kPlateMargin, plate.Size().y});
}

void RewardItem::SetActiveParticle(bool active) {
    if (flyAnimation) flyAnimation->SetActive(active);
}

void RewardItem::SetActiveLightRotation() {
    if (lightRotationParticle) lightRotationParticle->SetActive(true);
}

void RewardItem::PlayHideAnim() {
    Tween::Scale(node(), 0, 1);
}

bool RewardItem::ShowForFlight() {
    SetActive(true);
    // On false the callers return without calling onComplete, so a flight that others wait for
    // needs a RouteFly on its view.
    return MyRouteFly().Get() != nullptr;
}

void RewardItem::PlayFlyToTopBar(const Routes& routes, const RouteSetup& setup, Action onComplete, float speed,
                                 bool scale, Ref<EffectFlyReward> trail) {
    if (!ShowForFlight()) return;
    if (trail) effectFlyReward = trail;
    StartRoutine(IEPlayFlyToTopBarRoute(routes, setup, onComplete, speed, scale));
}

void RewardItem::PlayFlyToTopBar(const RouteSetup& setup, Action onComplete, bool scale) {
    // Checked here although the call below checks again, so that no route is created for a view
    // that cannot fly.
    if (!ShowForFlight()) return;
    PlayFlyToTopBar({RouteController::Instance()->CreateRouteTopBar()}, setup, onComplete, RouteFly::kKeepSpeed, scale);
}

void RewardItem::PlayFlyToNodelivery(const RouteSetup& setup, Action onComplete, bool scale) {
    if (!ShowForFlight()) return;
    PlayFlyToTopBar({RouteController::Instance()->CreateRouteNoDelivery()}, setup, onComplete, RouteFly::kKeepSpeed,
                    scale);
}

void RewardItem::PlayFlyToItemReward(const RouteSetup& setup, Action onComplete) {
    if (!ShowForFlight()) return;
    // This flight has no scaling stage and no trail, and it does not hide the view on arrival;
    // that is left to onComplete.
    MyRouteFly()->StartFly({RouteController::Instance()->CreateRouteRewardItem()}, setup, RouteFly::kKeepSpeed, {},
                           onComplete, true);
}

// The parameters are copies, because the routine runs on after the caller's references may be
// gone.
Routine RewardItem::IEPlayFlyToTopBarRoute(Routes routes, RouteSetup setup, Action onComplete, float speed,
                                           bool isScale) {
    if (isScale) Tween::Scale(node(), scaleOrigin.value, scaleOrigin.duration).SetEase(scaleOrigin.easeType);
    // The wait applies even without isScale. With a duration of 0.3 and delayFly at 1, the route
    // is started after 1.3 seconds and given a further 0.2 of delay.
    co_await WaitSeconds(scaleOrigin.duration + delayFly);
    const Action arrive = Bind([this, onComplete] {
        SetActive(false);
        onComplete();
    });
    MyRouteFly()->StartFly(routes, setup, speed, {}, arrive, true, kRouteStartDelay);
    if (effectFlyReward) SpawnTrail(routes, setup);
}

void RewardItem::SpawnTrail(const Routes& routes, const RouteSetup& setup) {
    // The trail is a sibling of the view, not a child, so it stays when the view deactivates
    // itself on arrival.
    const Ref<EffectFlyReward> trail = Instantiate(effectFlyReward, node().Parent());
    UIUtils::Reset(trail->node());
    trail->node().SetPosition(node().Position());
    trail->Init(routes, setup, MyRouteFly()->speedModifier, {}, kRouteStartDelay);
    if (const Ref<Canvas> canvas = GetComponent<Canvas>()) {
        trail->SetupLayer(canvas->sortingLayer, canvas->overrideSorting, canvas->sortingOrder - 1);
    }
}

void RewardItem::PlayFlyToTopBarNormal(Vec2 endPosition, float timeDuration, Action onHideCallBack, float delay,
                                       bool playRotate) {
    SetActive(true);
    // The three pops take 0.3 seconds; with delay 0.5 and timeDuration 1 the callback comes at
    // 1.8. The view is not hidden at the end.
    Tween::Sequence()
        .Append(Tween::Scale(node(), 1.2f, 0.1f))
        .Append(Tween::Scale(node(), 0.9f, 0.1f))
        .Append(Tween::Scale(node(), 1, 0.1f))
        .AppendInterval(delay)
        .Append(Tween::Move(node(), endPosition, timeDuration).SetEase(Ease::Linear))
        .SetTarget(this)
        .OnComplete(Bind([=, this] {
            if (playRotate) SetActiveLightRotation();
            onHideCallBack();
        }));
}

void RewardItem::PlayFlyAnimation(Vec2 target, float delay, float duration, Action onComplete,
                                  Ref<GameRewardController> popup, bool playBoxAnim) {
    const Action move = Bind([=, this] {
        SetActive(true);
        Tween::Move(node(), target, duration).OnComplete(onComplete);
    });
    Invoke("Fly", delay, [=] {
        // Tested when the delay is over, not when the call is made: if the popup is absent or gone
        // by then, the view moves without the box.
        if (playBoxAnim && popup) {
            popup->ShowItemReward(move, {});
        } else {
            move();
        }
    });
}
