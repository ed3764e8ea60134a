/*
 * Parts two clouds and two pieces of grass from their closed to their open positions while the
 * background fades, and hides the whole node at the end. SetStatusMapNormal puts the closed
 * picture back and RunEffectUnlock plays the opening; both first kill what tweens_ still holds, so
 * one run cannot pull against the other.
 */
#include "progression/navigation/effect_unlock_restaurant.h"

COMPONENT_FIELDS(EffectUnlockRestaurant, cloudLeft, cloudRight, grassLeft, grassRight, lockAnim, imgBg, timeRunEffect);

namespace {

// The grass does not stand quite symmetrically while closed.
const Vec2 kCloudLeftClosed{-533, 298}, kCloudRightClosed{533, 298};
const Vec2 kGrassLeftClosed{-397, -326}, kGrassRightClosed{400, -326};
const Vec2 kCloudLeftOpen{-965, 570}, kCloudRightOpen{965, 570};
const Vec2 kGrassLeftOpen{-1007, -545}, kGrassRightOpen{1007, -545};

}  // namespace

void EffectUnlockRestaurant::KillTweens() {
    for (const Tween& tween : tweens_) tween.Kill();
    tweens_.clear();
}

void EffectUnlockRestaurant::OnDestroy() {
    KillTweens();
}

void EffectUnlockRestaurant::SetStatusMapNormal() {
    KillTweens();
    cloudLeft->SetLocalPosition(kCloudLeftClosed);
    cloudRight->SetLocalPosition(kCloudRightClosed);
    grassLeft->SetLocalPosition(kGrassLeftClosed);
    grassRight->SetLocalPosition(kGrassRightClosed);
    lockAnim->SetActive(true);
    lockAnim->Initialize(true);
    lockAnim->Play("Lock_Idle", true);
    tweens_.push_back(Tween::Fade(imgBg, 1, 0.1f));
}

void EffectUnlockRestaurant::RunEffectUnlock(bool isUnlock) {
    // A fade left over from an earlier run would otherwise hide the node in the middle of this
    // one.
    KillTweens();
    const auto move = [this](Ref<Node> part, Vec2 to) {
        tweens_.push_back(Tween::MoveLocal(part, to, timeRunEffect).SetRealTime());
    };
    move(cloudLeft, kCloudLeftOpen);
    move(cloudRight, kCloudRightOpen);
    move(grassLeft, kGrassLeftOpen);
    move(grassRight, kGrassRightOpen);
    // Without an unlock to show, the padlock vanishes at once and the scenery still parts.
    if (isUnlock) {
        lockAnim->Initialize(true);
        lockAnim->Play("Lock_Unlock", false);
    } else {
        lockAnim->SetActive(false);
    }
    tweens_.push_back(Tween::Fade(imgBg, 0, timeRunEffect).SetRealTime().OnComplete(Bind([this] {
        if (IsAlive()) node().SetActive(false);
    })));
}
