/*
 * Play resets the motion, and Update then pulls the coin towards a centre with a constant
 * acceleration, so that it swings past and back.
 */
#include "ui/effects/ui_coin_fly_anim.h"

COMPONENT_FIELDS(UICoinFlyAnim, HalfDistance, Acceleration, AlphaSpeed, skeleton);

void UICoinFlyAnim::Play() {
    isPlaying = true;
    velocity = 0;
    alpha = 0;
    // The start is the top of the swing: from height 10 with HalfDistance 1, the centre is 9.
    centerY = node().Position().y - HalfDistance;
    ChangeColor();
}

void UICoinFlyAnim::Update() {
    if (!isPlaying) return;
    if (alpha < 1) {
        alpha = std::min(1.f, alpha + AlphaSpeed * Clock::DeltaTime());
        ChangeColor();
    }
    const Vec2 position = node().Position();
    velocity += (position.y < centerY ? Acceleration : -Acceleration) * Clock::DeltaTime();
    node().SetPosition(position + Vec2{0, velocity});
}
