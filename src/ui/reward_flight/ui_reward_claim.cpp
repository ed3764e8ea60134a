/*
 * Moves the star for two seconds after a wait of half a second, swaps it for the flare, calls
 * back, and closes a second later.
 */
#include "ui/reward_flight/ui_reward_claim.h"

COMPONENT_FIELDS(UIRewardClaim, iconStar, objMove, flareStar);

void UIRewardClaim::InitData(Vec2 endPosition, Action onFinish) {
    flareStar->SetActive(false);
    Tween::Move(objMove, endPosition, 2).SetDelay(0.5f).OnComplete(Bind([this, onFinish] {
        flareStar->SetActive(true);
        iconStar->SetActive(false);
        onFinish();
        Invoke("Close", 1, [this] { OnClickBtnClose(); });
    }));
}
