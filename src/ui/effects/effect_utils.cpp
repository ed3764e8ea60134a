/*
 * Builds the pop tween, and spawns reward templates through the PopupManager. A spawned reward is
 * given its start, callbacks and timing first and then sent off. When the template yields nothing,
 * the method returns at once and runs neither callback.
 */
#include "ui/effects/effect_utils.h"

#include "ui/facade/ui_utils.h"
#include "ui/popups/popup_manager.h"
#include "ui/reward_flight/game_reward_auto_collect.h"
#include "ui/reward_flight/one_item_reward.h"

namespace {

// Two swings of `swingSeconds` and a settling tenth: 0.2 gives half a second in all, 0.15 gives
// 0.4.
Tween Pop(Ref<Node> node, float swingSeconds) {
    return Tween::Sequence()
        .Append(Tween::Scale(node, 1.2f, swingSeconds))
        .Append(Tween::Scale(node, 0.9f, swingSeconds))
        .Append(Tween::Scale(node, 1, 0.1f))
        .SetTarget(node);
}

template <class T>
Ref<T> Spawn(const std::string& path) {
    const Ref<Node> copy = PopupManager::Instance()->LoadInResources(path);
    return copy ? copy->GetComponent<T>() : nullptr;
}

}  // namespace

void EffectUtils::ScaleSimple(Ref<Node> node, Action onComplete) {
    Pop(node, 0.2f).OnComplete(onComplete);
}

void EffectUtils::ScaleSimpleDelayTime(Ref<Node> node, float delay) {
    // The tween is made only when the delay is over, so until then the node's scale is left to
    // others.
    UIUtils::DelayCall(delay, [node] { Pop(node, 0.15f); });
}

void EffectUtils::CreatOneItemCollect(Ref<Node> start, Ref<Node> end, const GameRewardItem& item, float timeMove,
                                      Action onShow, Action onHide, bool isAddReward, bool activeText,
                                      bool canTouchOutSide) {
    // `start` is read once, so moving it later does not shift the flight. The returned reward is
    // dropped, hence the `true` that asks it to destroy itself.
    CreatOneItemCollect(start->Position(), end, item, timeMove, onShow, onHide, isAddReward, activeText,
                        canTouchOutSide, true);
}

Ref<OneItemReward> EffectUtils::CreatOneItemCollect(Vec2 start, Ref<Node> end, const GameRewardItem& item,
                                                    float timeMove, Action onShow, Action onHide, bool isAddReward,
                                                    bool activeText, bool canTouchOutSide, bool selfDestroyOnFinish) {
    const Ref<OneItemReward> reward = Spawn<OneItemReward>("Prefabs/UI/Common/OneItemReward");
    if (!reward) return nullptr;
    // Set here because SetupToFly is given the end but no start.
    reward->objMove->SetPosition(start);
    reward->SetupToFly(item, end, onShow, onHide, isAddReward, activeText, canTouchOutSide, timeMove,
                       selfDestroyOnFinish);
    return reward;
}

void EffectUtils::CreatGameRewardAutoCollect(float timeMove, Action onShow, Action onHide) {
    const Ref<GameRewardAutoCollect> reward = Spawn<GameRewardAutoCollect>("Prefabs/UI/Common/GameRewardAutoCollect");
    if (!reward) return;
    reward->onShowCallBack = onShow;
    reward->onHideCallBack = onHide;
    reward->timeFly = timeMove;
    reward->CallEffectFly();
}
