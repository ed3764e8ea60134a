/*
 * Declares static helpers that keep no state between calls.
 */
#pragma once

#include "engine/engine.h"

class OneItemReward;
struct GameRewardItem;

// Small pops of scale, and rewards that fly by themselves.
class EffectUtils {
public:
    // Leaves the node at scale 1, whatever it had before.
    static void ScaleSimple(Ref<Node> node, Action onComplete = {});
    static void ScaleSimpleDelayTime(Ref<Node> node, float delay);

    // Needs a live `start`, whose position is taken at the call, and gives back no handle to the
    // reward.
    static void CreatOneItemCollect(Ref<Node> start, Ref<Node> end, const GameRewardItem& item, float timeMove,
                                    Action onShow, Action onHide, bool isAddReward, bool activeText,
                                    bool canTouchOutSide);
    // Empty when the template is missing.
    static Ref<OneItemReward> CreatOneItemCollect(Vec2 start, Ref<Node> end, const GameRewardItem& item, float timeMove,
                                                  Action onShow, Action onHide, bool isAddReward, bool activeText,
                                                  bool canTouchOutSide, bool selfDestroyOnFinish);
    // Without the template neither callback is run, so a caller must not count on `onHide` coming.
    static void CreatGameRewardAutoCollect(float timeMove, Action onShow = {}, Action onHide = {});
};
