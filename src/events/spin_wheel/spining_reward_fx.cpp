/*
 * Plays the reveal of a single prize each time the component is enabled: the prize pops at once,
 * the title after half a second and the button after one second. PlayClaimFx later lifts the prize
 * and hands control back to its caller.
 */
#include "events/spin_wheel/spining_reward_fx.h"

COMPONENT_FIELDS(SpiningRewardFx, objReward, objTitle, objBtn, objFlare);

Tween SpiningRewardFx::Pop(Ref<Node> node) {
    return Tween::Sequence()
        .Append(Tween::Scale(node, 1.1f, 0.2f))
        .Append(Tween::Scale(node, 0.95f, 0.1f))
        .Append(Tween::Scale(node, 1.05f, 0.1f))
        .Append(Tween::Scale(node, 1, 0.1f));
}

void SpiningRewardFx::OnEnable() {
    Base::OnEnable();
    objReward->SetActive(true);
    objTitle->SetActive(false);
    objBtn->SetActive(false);
    objFlare->SetActive(false);
    Pop(objReward).OnComplete(Bind([this] { objFlare->SetActive(true); })).SetTarget(this);
    for (const auto& [part, delay] : {std::pair{objTitle, 0.5f}, std::pair{objBtn, 1.f}}) {
        Tween::Delay(delay, Bind([this, part] {
                         part->SetActive(true);
                         part->SetLocalScale(0.5f);
                         Pop(part).SetTarget(this);
                     }))
            .SetTarget(this);
    }
    startPosReward = objReward->LocalPosition();
}

void SpiningRewardFx::PlayClaimFx(Action onFinish) {
    Tween::MoveLocalY(objReward, startPosReward.y + 100, 1)
        .OnComplete(Bind([this, onFinish] {
            // SpiningManager's callback switches this effect off, so the prize returns to its
            // place unseen. Moving it back first would show a jump.
            if (onFinish) onFinish();
            objReward->SetLocalPosition(startPosReward);
        }))
        .SetTarget(this);
}
