/*
 * Slides a bar in, then the rules, waits, and closes itself; the hide animation slides the bar out
 * and runs the opener's callback.
 */
#include "level/goal/ui_goal_endless.h"

#include "ui/popups/popup_manager.h"

COMPONENT_FIELDS(UIGoalEndless, groupCondition, barConditon);

void UIGoalEndless::OnShowAnimation() {
    // Kept hidden until the bar has landed.
    groupCondition->SetActive(false);
    groupCondition->SetLocalPosition({-600, 0});
    barConditon->SetLocalPosition({0, 200});
    entry = Tween::Sequence()
                .Append(Tween::MoveLocalY(barConditon, 0, 0.6f).SetEase(Ease::InOutBack))
                .AppendCallback(Bind([this] { groupCondition->SetActive(true); }))
                .Append(Tween::MoveLocalX(groupCondition, 0, 0.6f).SetEase(Ease::OutBack))
                .AppendInterval(1.5f);
    // The close comes after 0.6 + 0.6 + 1.5 = 2.7 seconds.
    entry.SetRealTime().SetTarget(this).OnComplete(Bind(&UIGoalEndless::OnClickBtnClose));
}

void UIGoalEndless::OnHideAnimation(Action onHideDone) {
    // An early close must stop the entrance, which moves the same bar.
    entry.Kill();
    Tween::MoveLocalY(barConditon, 500, 0.3f).SetRealTime().OnComplete(Bind([this, onHideDone] {
        barConditon->SetActive(false);
        PopupManager::Instance()->ClosePopupWindows(popupName, this);
        onHideCallBack();
        onHideDone();
    }));
}
