#pragma once

#include "engine/engine.h"
#include "ui/popups/ui_pop_windows.h"

namespace Gameplay {
struct GameplayDataRow;
}

// The banner that shows the goal over the kitchen, hands its icons to the top bar and leaves by itself.
// Its opener starts the level in the hide callback.
class UIGoal : public UIPopWindows {
    COMPONENT(UIGoal, UIPopWindows);

    void InitData();
    void SetUiNormal(const Gameplay::GameplayDataRow& row);
    void SetUiGoalEvent();
    void FlyItemToTopbar();
    Routine IEShowBG();

    void OnShow() override;
    void OnShowAnimation() override;
    void OnHideAnimation(Action onHideDone = {}) override;
    void HideAnimationSound() override {}

    Ref<Node> barConditon, line, line1, iconChar, objNoteStar, ropeLeft, ropeRight;
    Ref<Node> objGoal, objGroupType, objGroupCus, objGroupTime, objGroupCondition, objTrash, objCusLeave, objBurn;
    Ref<Image> iconGoal, iconCus, iconTime, iconTrash, iconCusLeave, iconBurn, imgBlack, imgBG;
    Ref<Text> txtGoal, txtGoalValue, txtCusValue, txtTimeValue;

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    void ShowGoalKind(const Gameplay::GameplayDataRow& row);
    void ShowLength(const Gameplay::GameplayDataRow& row);
    void LoadGoalIcon(const std::string& spriteName);
    void Arrange(int conditionCount);
    void After(float realSeconds, Action action);

    bool leaving = false;
};
