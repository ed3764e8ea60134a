/*
 * A press hides the bubbles in the shared group, then shows this icon's own. The first press makes
 * that bubble and adds it to the group, and later ones refill it.
 */
#include "ui/tips/description_icon.h"

#include "ui/tips/msg_indicator_controller.h"

COMPONENT_FIELDS(DescriptionIcon, content);

void DescriptionIcon::OnPointerDown(const Pointer& /*pointer*/) {
    if (auto* group = bubbleGroup ? bubbleGroup() : nullptr) {
        for (const Ref<MsgIndicatorController>& bubble : *group) {
            if (bubble) bubble->SetActive(false);
        }
    }
    CreateMsgIndicator(content);
}

void DescriptionIcon::CreateMsgIndicator(const std::string& msg, Action onClick, Action onHide) {
    if (msgIndicatorCtrl) {
        msgIndicatorCtrl->InitMulti(msg, {}, onClick, onHide);
    } else {
        // The callback runs before CreateWithMulti returns, so msgIndicatorCtrl is already set for
        // the lines below.
        const auto keep = [this](Ref<MsgIndicatorController> bubble) { msgIndicatorCtrl = bubble; };
        MsgIndicatorController::CreateWithMulti(msg, {}, {}, {}, keep, node());
        if (auto* group = bubbleGroup ? bubbleGroup() : nullptr) group->push_back(msgIndicatorCtrl);
    }
    msgIndicatorCtrl->OnShow(1.5f);
    msgIndicatorCtrl->SetRectTransform(0, 60);
}
