#pragma once

#include "engine/engine.h"

// One tier's star in the level goal window: won, next or still to come, with the key or gift that it holds.
class ItemStarLevel : public Component {
    COMPONENT(ItemStarLevel, Component);

    void SetUI(int restId, int level, int currentTier, int levelReplay, int hardLvl);
    void updateStarNoDone(int hardLvl);

    int tier = 1;
    Sprite sprStarDone, sprStarNormal, sprStarHard, sprStarSup;
    Sprite sprKhungDone, sprKhungCurrent, sprKhungLock, sprGoalPass, sprGoalCurrent, sprGoalNext;
    Ref<Image> iconStar, iconKhung, imgGoal;
    Ref<Node> iconKey, iconGift, bubbleGift, bubbleGiftBoxImg, bubbleGiftGemImg, objStarYell, objStarSilver;
    Ref<Text> txtTier, txtTierGoal;

private:
    void ShowDone();
    void ShowGift(bool hasKey);
};
