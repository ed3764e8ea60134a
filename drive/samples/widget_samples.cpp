/*
 * Registers samples for three small widgets: a countdown, a tip and a message bubble. They need no
 * save data, as all they show is passed in when they are created.
 */
#include "drive/sample.h"
#include "ui/popups/popup_manager.h"
#include "ui/tips/msg_indicator_controller.h"
#include "ui/tips/tip_text.h"
#include "ui/widgets/ui_coundown_time.h"

namespace {

const drive::Sample kCountdown(UIConstants::UICountdownTime, [] {
    PopupManager::Open<UICoundownTime>(UIConstants::UICountdownTime)
        ->Init("UIComingSoon/title", "UIComingSoon/message", DateTime::Now().AddHours(2));
});

const drive::Sample kTip("Prefabs/UI/Common/UITips",
                         [] { TipText::Create(nullptr, TipDirection::Up, "not_enough_gem_msg", {.timeFly = 3}); });

// The bubble is given the popup canvas as its parent node.
const drive::Sample kBubble("Prefabs/UI/Common/msg_bubble_indicator", [] {
    MsgIndicatorController::CreateWithMulti("not_enough_coin_msg", {}, {}, {}, {},
                                            PopupManager::Instance()->uiCanvas->node());
});

}  // namespace
