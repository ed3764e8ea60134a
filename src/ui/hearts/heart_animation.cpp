/*
 * Switches the heart between two named animations; an empty name leaves the current one.
 */
#include "ui/hearts/heart_animation.h"

COMPONENT_FIELDS(HeartAnimation, strIdle, strBroken);

void HeartAnimation::PlayIdle() {
    if (!strIdle.empty()) SetAnimation(strIdle, true);
}

void HeartAnimation::PlayBroken() {
    if (!strBroken.empty()) SetAnimation(strBroken, true);
}
