#pragma once

#include "engine/engine.h"

// Gives `image` a sprite of the common atlas once that is loaded. An unknown name leaves the image as it is.
void ShowRewardIcon(Ref<Image> image, const std::string& spriteName);
// The name of the coin of the newest unlocked restaurant.
std::string NewestCoinSpriteName();
