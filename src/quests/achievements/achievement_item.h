#pragma once

#include "data/records/data_achievement.h"
#include "engine/engine.h"

class OneItemReward;
class UIProgressBar;
struct AchievementModel;
struct GameRewardItem;
struct GameRewards;

// One row of the achievement window: its title and goal, the step's reward, progress and claim.
class AchievementItem : public Component {
    COMPONENT(AchievementItem, Component);

    // Shows row `index` of the ranked list, or of the table before the first ranking.
    void InitData(int index);
    void SetDataItem();
    bool IsCompleteAll() const;
    void OnClickButtonClaim();

    Ref<UIProgressBar> progressBar;
    Ref<Node> groupProcess, groupReward;
    std::vector<Ref<Node>> rewardList;
    Ref<Text> txtAchiName, txtContent, txtProcess, txtComplete;
    std::vector<Ref<Text>> txtNumReward;
    std::vector<Ref<Image>> iconReward;
    // One for each step; the claimed ones show.
    std::vector<Ref<Node>> iconStar;
    Ref<Button> btnClaim;
    Ref<Image> imgBg;
    Sprite bgNormal, bgFinishAll;
    // What flies to the top bar.
    Ref<OneItemReward> rewardFly;

    int _idAchi = -1;
    int _indexAchi = -1;
    std::shared_ptr<AchievementModel> modelItem;
    ModelAchievementData modelData;

protected:
    void OnDestroy() override;

private:
    void SetTextGoal();
    void SetReward();
    void SetProcessBar();
    void CheckShowButtonClaim();
    void SetIconStar();
    void SetBgAchievement();
    int CurrentValue() const;
    int CurrentTarget() const;
    const GameRewards* CurrentReward() const;
    void CreatReward(const GameRewards& reward);
    void CreateEffectReward(const GameRewardItem& item);
    void FlyToGems(int gems);

    Tween progressTween;
};
