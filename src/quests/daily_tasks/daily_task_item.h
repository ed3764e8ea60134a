#pragma once

#include "data/records/data_daily_task.h"
#include "engine/engine.h"
#include "quests/daily_tasks/table_daily_task.h"

// One of the day's tasks in the daily task list: its goal, reward, progress and claim.
class DailyTaskItem : public Component {
    COMPONENT(DailyTaskItem, Component);

    // Shows task `index` of the day; a place without a task says that one comes tomorrow.
    void InitData(int index);
    void SetDataItem();
    void OnClickButtonClaim();

    Ref<Node> groupProcess, groupReward;
    std::vector<Ref<Node>> rewardList;
    Ref<Text> txtContent, txtProcess, txtComplete, txtNone;
    std::vector<Ref<Text>> txtNumReward;
    std::vector<Ref<Image>> iconReward;
    Ref<Image> imgProcess;
    Ref<Image> imgBg;
    Sprite bgNormal, bgFinishAll;
    Ref<Button> btnClaim;
    Color colorProgressDefault, colorProgressFocus;

    int _idTask = -1;
    int _indexTask = -1;
    std::optional<DailyModel> modelItem;
    ModelDailyTaskData modelData;

private:
    void SetTextGoal();
    void SetReward();
    void SetProcessBar();
    void ShowNoTask();
    const GameRewards* ChosenReward() const;
    void CreateEffectReward(const GameRewardItem& item);
};
