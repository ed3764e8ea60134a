/*
 * Places nodes, builds colours and runs counting animations for the windows. Both integer and
 * float counts end in the float CountNumberAnim, which, like DelayCall, makes its tween run in
 * real time. Reset and StretchRectTransformParent log an error and return on a null node, while
 * some of the others use their references unchecked.
 */
#include "ui/facade/ui_utils.h"

#include "foundation/diagnostics/debug_utils.h"

namespace {

bool IsPresent(Ref<Node> node) {
    if (!node) DebugUtils::LogError("UIUtils Reset obj null");
    return node != nullptr;
}

}  // namespace

void UIUtils::Reset(Ref<Node> node) {
    if (!IsPresent(node)) return;
    node->SetLocalScale(1);
    node->SetLocalRotation(0);
    node->SetLocalPosition({});
}

void UIUtils::StretchRectTransformParent(Ref<Node> node) {
    if (!IsPresent(node)) return;
    node->SetPivot({0.5f, 0.5f});
    node->Stretch();
}

void UIUtils::SetAndStretchToParentSize(Ref<Node> node, Ref<Node> parent) {
    // The parent's place and size are copied first and SetParent comes last. Both references must
    // be set.
    node->SetAnchoredPosition(parent->Position());
    node->SetAnchors({1, 0}, {0, 1});
    node->SetPivot({0.5f, 0.5f});
    node->SetSizeDelta(parent->Size());
    node->SetParent(parent);
}

Ref<Node> UIUtils::CreateChildObject(std::string name, Ref<Node> parent, Vec2 anchoredPosition) {
    const Ref<Node> child = Node::Create(std::move(name), parent);
    child->SetAnchoredPosition(anchoredPosition);
    return child;
}

int UIUtils::ChildCountActive(Ref<Node> parent) {
    return CountIf(parent->ChildList(), [](const Node* child) { return child->IsActiveSelf(); });
}

void UIUtils::Destroy(Ref<Node> parent) {
    if (parent) DestroyChildren(parent);
}

void UIUtils::OnInitButton(Ref<PointerEvents> trigger, Action onClick) {
    if (trigger->onClick.Empty()) trigger->onClick.Add([onClick](Pointer) { onClick(); });
}

Color UIUtils::HexToColor(std::string_view hex) {
    // Characters after the sixth are dropped, so "ff8800cc" is read as "ff8800".
    return Color::FromText(hex.substr(0, 6));
}

void UIUtils::SetTextShadows(Ref<Text> label, std::string_view hex) {
    if (label) label->SetEdgeColor(HexToColor(hex));
}

void UIUtils::OnPlayCountAnimation(int from, int to, float duration, Ref<Text> label, const std::string& strAdd,
                                   Action callBack, const std::string& strAddAfter) {
    const auto show = [=](int value) {
        // Tested at every step, because the label may go away during the count; callBack does not
        // depend on it.
        if (label) label->SetText(Format("{}{}{}", strAdd, value, strAddAfter));
    };
    CountNumberAnim(from, to, duration, show, callBack);
}

Tween UIUtils::CountNumberAnim(int from, int to, float duration, Callback<int> onUpdate, Action onComplete) {
    // Counted by its share of the way, because a float cannot hold every int.
    const double distance = static_cast<double>(to) - from;
    // Counting from 100 to 200, a share of 0.25 reports 125. The distance is a double, so that two
    // far ends cannot overflow an int either.
    const auto report = [=](float share) { onUpdate(RoundToInt(from + distance * share)); };
    return CountNumberAnim(0.f, 1.f, duration, report, onComplete);
}

Tween UIUtils::CountNumberAnim(float from, float to, float duration, Callback<float> onUpdate, Action onComplete) {
    return Tween::Value(from, to, duration, onUpdate).SetRealTime().OnComplete(onComplete);
}

Tween UIUtils::DelayCall(float seconds, Action action) {
    return Tween::Delay(seconds, action).SetRealTime();
}

void UIUtils::SafeStopCoroutine(const RoutineHandle& routine, Ref<Component> host) {
    // The host is only tested: once it is gone, the routine is left alone.
    if (host) routine.Stop();
}
