/*
 * Flies one reward's icon to the top bar or to a given point, lands it and cleans up. SetupToFly
 * is the full show: it can pay the reward, pops the icon, and ends in Finish; the other flights
 * only move the icon. Both kinds go through Land, which has one callback for the landing and one
 * for when the icon has shrunk away. The flags countersBehind and blocksTopBar record what is
 * still owed to the top bar, so that OnDestroy can settle it.
 */
#include "ui/reward_flight/one_item_reward.h"

#include "data/currency/data_manager_event.h"
#include "data/rewards/reward_type.h"
#include "data/rules/game_utils.h"
#include "ui/audio/audio_manager.h"
#include "ui/effects/effect_manager.h"
#include "ui/facade/ui_utils.h"
#include "ui/popups/popup_manager.h"
#include "ui/reward_flight/reward_icon.h"
#include "ui/top_bar/ui_topbar_manager.h"

namespace {

void PlayFlySound() {
    AudioManager::Instance()->PlayMusicNormal(TypeAudio::Sound_Fly_Item);
}

}  // namespace

COMPONENT_FIELDS(OneItemReward, imgBlur, btnBlur, iconReward, txtNumber, objMove, objRotate);

void OneItemReward::SetupToFly(const GameRewardItem& item, Ref<Node> endPoint, Action onShow, Action onHide,
                               bool isAddReward, bool activeText, bool canTouchOutSide, float timeDuration,
                               bool selfDestroyOnFinish) {
    PlayFlySound();
    SetupLayer();
    // Only a flyer with a canvas of its own locks the top bar; Finish or OnDestroy frees it again.
    if (GetComponent<Canvas>()) BlockTopBar(true);
    onShow();
    ShowRewardIcon(iconReward, GameUtils::GetGameRewardItemSpriteName2(item));
    txtNumber->SetActive(activeText);
    if (activeText) txtNumber->SetText(UIUtils::GetFormatRewardText(item));
    // The item is the player's in this frame; the flight only shows it, and the counters catch up as it lands.
    if (isAddReward) {
        GameUtils::SaveGameRewardItem(item, false, {});
        // ShowCredit clears this as it raises the event, so the counters are told once, whether
        // the landing, a tap or the destruction comes first.
        countersBehind = true;
    }

    // The end point is read only after the pop, because the top bar may still be sliding in.
    const Action fly = Bind([=, this] {
        // Without an end point the icon lands where it stands.
        const Vec2 end = endPoint ? endPoint->Position() : objMove->Position();
        Land(Tween::Move(objMove, end, timeDuration).SetEase(Ease::InOutQuart), Bind(&OneItemReward::ShowCredit),
             Bind([=, this] { Finish(onHide, selfDestroyOnFinish); }));
    });
    // The pop and its pause take 0.1 + 0.2 + 0.1 + 0.2 = 0.6 seconds. With a timeDuration of 1,
    // the credit shows at about 1.8 seconds and the icon is gone at about 2.8.
    mySequence = Tween::Sequence()
                     .Append(Tween::Scale(objMove, 1.2f, 0.1f))
                     .Append(Tween::Scale(objMove, 0.9f, 0.2f))
                     .Append(Tween::Scale(objMove, 1, 0.1f))
                     .AppendInterval(0.2f)
                     .OnComplete(fly);
    if (!canTouchOutSide) return;
    // A tap ends the show early and destroys the node even when selfDestroyOnFinish is false.
    btnBlur->onClick.Add(this, [this, onHide] {
        ShowCredit();
        Finish(onHide, true);
    });
}

// Flies without the sound, and only hides the node at the end, where the other two direct flights
// destroy it. Here onComplete waits until the icon has shrunk away.
void OneItemReward::FlyGameWin(Action onComplete) {
    FlyStraight(EffectManager::topBarTarget(REWARD_TYPE::COIN).value(), 0.8f, {}, Bind([this, onComplete] {
                    SetActive(false);
                    onComplete();
                }));
}

// The callback runs at the landing, while the icon still has a second of shrinking before its node
// is destroyed.
void OneItemReward::FlyAchievement(Action onFinish) {
    FlyAndVanish(EffectManager::topBarTarget(REWARD_TYPE::GEM).value(), 0.6f, onFinish);
}

void OneItemReward::FlyToPos(Vec2 position, Action onFinish) {
    FlyAndVanish(position, 1, onFinish);
}

void OneItemReward::SetAlphaBlur(float alpha) {
    UIUtils::SetAlphaImg(imgBlur, alpha);
}

// A flight that a change of scene cuts short still shows what it paid, and frees the top bar.
void OneItemReward::OnDestroy() {
    // Killed first, so that no later step of the flight works on a node that is going away.
    mySequence.Kill();
    ShowCredit();
    if (blocksTopBar) BlockTopBar(false);
}

void OneItemReward::SetupLayer() {
    const Ref<Canvas> canvas = GetComponent<Canvas>();
    if (!canvas) return;
    canvas->overrideSorting = true;
    // The flyer's own canvas goes just below the top bar, so the counters stay in view, while the
    // moving icon is sorted by the popup order.
    if (const auto topBar = UITopbarManager::Instance()) canvas->sortingOrder = topBar->GetTopBarOrder() - 1;
    objMove->GetComponent<Canvas>()->sortingOrder = PopupManager::popupOrderInLayer + 3;
}

void OneItemReward::BlockTopBar(bool block) {
    // Remembers that this flyer holds the lock, so that OnDestroy leaves the top bar alone when it
    // does not.
    blocksTopBar = block;
    if (const auto topBar = UITopbarManager::Instance()) topBar->canTouchTopBar = !block;
}

// The landing ends with the flight: a window that takes its flyers away with it leaves no landing behind.
void OneItemReward::Land(Tween move, Action onLanded, Action onGone) {
    // Takes the place of the pop's sequence, so OnDestroy kills whichever part is running. The
    // landing callback comes 0.2 seconds after the move ends, and onGone a second later.
    mySequence = Tween::Sequence()
                     .Append(move)
                     .Append(Tween::Scale(objMove, 1.2f, 0.2f))
                     .AppendCallback(Bind([this, onLanded] {
                         objRotate->SetActive(true);
                         onLanded();
                     }))
                     .Append(Tween::Scale(objMove, 0, 1))
                     .OnComplete(onGone)
                     .SetTarget(this);
}

void OneItemReward::FlyStraight(Vec2 position, float seconds, Action onLanded, Action onGone) {
    SetupLayer();
    txtNumber->SetActive(false);
    Land(Tween::Move(objMove, position, seconds).SetEase(Ease::Linear), onLanded, onGone);
}

void OneItemReward::FlyAndVanish(Vec2 position, float seconds, Action onLanded) {
    PlayFlySound();
    FlyStraight(position, seconds, onLanded, Bind([this] { Destroy(node()); }));
}

void OneItemReward::ShowCredit() {
    if (std::exchange(countersBehind, false)) DataManagerEvent::RaiseCurrencyEvents(DATA_CURRENCY::GEMS, 0);
}

void OneItemReward::Finish(const Action& onHide, bool destroy) {
    if (finished) return;
    // Set only when the node is going: after a tap, a landing in the same frame cannot call onHide
    // again, while a flyer that is kept can be sent off and finish once more.
    finished = destroy;
    onHide();
    BlockTopBar(false);
    if (destroy) Destroy(node());
}
