#pragma once

#include "engine/engine.h"
#include "kitchen/level_data/gameplay_data_row.h"

// Shows how a level stands that is about to be lost: its goal and each of its conditions, marked as kept or failed.
// A window includes the template "Prefabs/UI/GamePlay/Parts/LevelStanding".
class UIGameIsFinish : public Component {
    COMPONENT(UIGameIsFinish, Component);

    void ShowCondition(const Gameplay::GameplayDataRow& row);
    void SetData(int isFinish, int winScore);

    Ref<Text> txtGoal;
    Ref<Image> imgTypeLevel;
    Ref<Node> iconTrash, iconBurn, iconCusLeave;
    Ref<Image> iconDoneBurn, iconDoneCus, iconDoneTrash, iconDoneGoal;
    Sprite iconDone, iconError;

private:
    int _currentScore = 0;
};
