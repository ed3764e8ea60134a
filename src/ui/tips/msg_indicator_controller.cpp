/*
 * Makes a bubble from a template, fills it with text and two callbacks, and hands it to the caller
 * through onLoadCb. Creation starts no timer: the caller calls OnShow, which later leads to
 * OnHide. The bubble is deactivated rather than destroyed then, so the same one can be filled and
 * shown again.
 */
#include "ui/tips/msg_indicator_controller.h"

#include "foundation/routines/mono_extensions.h"
#include "ui/facade/ui_utils.h"
#include "ui/i18n/i18n_extension.h"

COMPONENT_FIELDS(MsgIndicatorController, txtMsg, btnClick, imgBubble);

namespace {

Ref<MsgIndicatorController> NewBubble(Ref<Node> parent) {
    const Ref<Node> bubble = Templates::Instantiate("Prefabs/UI/Common/msg_bubble_indicator", parent);
    UIUtils::Reset(bubble);
    return bubble->GetComponent<MsgIndicatorController>();
}

}  // namespace

void MsgIndicatorController::Create(const std::string& msg, Action onClickCb, Action onHideCb, OnLoaded onLoadCb,
                                    Ref<Node> parent) {
    const Ref<MsgIndicatorController> bubble = NewBubble(parent);
    // The bubble is filled before it is handed over, so onLoadCb can show or measure it at once.
    bubble->Init(msg, onClickCb, onHideCb);
    onLoadCb(bubble);
}

void MsgIndicatorController::CreateWithMulti(const std::string& msg, const I18nParams& dic_multi, Action onClickCb,
                                             Action onHideCb, OnLoaded onLoadCb, Ref<Node> parent) {
    const Ref<MsgIndicatorController> bubble = NewBubble(parent);
    bubble->InitMulti(msg, dic_multi, onClickCb, onHideCb);
    onLoadCb(bubble);
}

void MsgIndicatorController::Init(const std::string& msg, Action onClickCb, Action onHideCb) {
    txtMsg->SetText(msg);
    onClick = onClickCb;
    onHide = onHideCb;
}

void MsgIndicatorController::InitMulti(const std::string& msg, const I18nParams& dic_multi, Action onClickCb,
                                       Action onHideCb) {
    I18nExtension::SetTextI18n(txtMsg, msg, dic_multi);
    // A refill replaces both callbacks too, so those of the previous message don't linger on a
    // reused bubble.
    onClick = onClickCb;
    onHide = onHideCb;
}

void MsgIndicatorController::Start() {
    btnClick->onClick.Add(this, &MsgIndicatorController::OnClickBtnClick);
}

void MsgIndicatorController::OnShow(float time) {
    SetActive(true);
    MonoExtensions::InvokeSafe(this, [this] { OnHide(); }, time);
}

void MsgIndicatorController::OnHide() {
    // The callback runs while the bubble is still active.
    onHide();
    SetActive(false);
}

void MsgIndicatorController::AutoSize() {
    constexpr float kPadding = 50;
    Node& bubble = imgBubble->node();
    // The width stays and the height follows the text: a preferred height of 70 gives a bubble 120
    // high.
    bubble.SetSize({bubble.Size().x, txtMsg->PreferredHeight() + kPadding});
    bubble.SetPivot({0.5f, 0});
}
