#pragma once

#include "engine/engine.h"

struct GameRewardItem;

// The amount of a claimed reward, which rises and then removes itself.
class FxRewardAchievement : public Component {
    COMPONENT(FxRewardAchievement, Component);

    void Show(const GameRewardItem& item);
    void OnPlayEffect();

    Ref<Text> txtValue;
    Ref<Image> imgIcon;
    float rise = 100;
    float seconds = 1;

protected:
    void OnDestroy() override { motion.Kill(); }

private:
    Tween motion;
};
