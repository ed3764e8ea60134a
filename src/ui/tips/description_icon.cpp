#include "ui/tips/description_icon.h"

#include "level/goal/level_goal_event_controller.h"
#include "ui/tips/msg_indicator_controller.h"

COMPONENT_FIELDS(DescriptionIcon, content);

void DescriptionIcon::OnPointerDown(const Pointer& /*pointer*/) {
    if (const Ref<LevelGoalEventController> goals = LevelGoalEventController::Instance()) {
        for (const Ref<MsgIndicatorController>& bubble : goals->list_msg_condition) {
            if (bubble) bubble->SetActive(false);
        }
    }
    CreateMsgIndicator(content);
}

void DescriptionIcon::CreateMsgIndicator(const std::string& msg, Action onClick, Action onHide) {
    if (msgIndicatorCtrl) {
        msgIndicatorCtrl->InitMulti(msg, {}, onClick, onHide);
    } else {
        const auto keep = [this](Ref<MsgIndicatorController> bubble) { msgIndicatorCtrl = bubble; };
        MsgIndicatorController::CreateWithMulti(msg, {}, {}, {}, keep, node());
        if (const Ref<LevelGoalEventController> goals = LevelGoalEventController::Instance()) {
            goals->list_msg_condition.push_back(msgIndicatorCtrl);
        }
    }
    msgIndicatorCtrl->OnShow(1.5f);
    msgIndicatorCtrl->SetRectTransform(0, 60);
}
