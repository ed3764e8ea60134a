/*
 * DoMove stores both ends and schedules the arrival; Update then places the node each frame until
 * that arrival stops it, calls back and destroys it.
 */
#include "ui/reward_flight/reward_mover.h"

#include "data/rewards/game_rewards.h"
#include "ui/reward_flight/reward_icon.h"

COMPONENT_FIELDS(RewardMover, imgReward, txtNumber, objFx, lerpCurve, lerpOffset, offsetMove, lerpTime);

void RewardMover::DoMove(Ref<Node> from, Ref<Node> to, float seconds, const GameRewardItem* item, Action onFinish) {
    startPos = from;
    target = to;
    lerpTime = seconds;
    run = true;
    if (item) {
        txtNumber->SetText(std::to_string(item->quantity));
        ShowRewardIcon(imgReward, item->icon == "coin" ? NewestCoinSpriteName() : item->icon);
    }
    Invoke("ShowFx", 0.2f, [this] { objFx->SetActive(true); });
    Invoke("Arrive", lerpTime, [this, onFinish] {
        run = false;
        onFinish();
        Destroy(node());
    });
}

void RewardMover::Update() {
    if (!run || !startPos || !target) return;
    timer = std::min(timer + Clock::DeltaTime(), lerpTime);
    // With a time of 2 and 0.5 seconds gone the share is 0.25; a time of 0 counts as arrived
    // instead of dividing by zero.
    const float share = lerpTime > 0 ? timer / lerpTime : 1;
    // Both ends are read anew each frame, so the path follows nodes that move. A curve that does
    // not end at 0 leaves the node beside its target.
    node().SetPosition(Lerp(startPos->Position(), target->Position() + offsetMove, share) +
                       lerpOffset * lerpCurve.Evaluate(share));
}
