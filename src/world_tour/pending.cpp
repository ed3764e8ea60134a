// The tour's window is not built yet.

#include "world_tour/screens/ui_world_tour.h"

COMPONENT_FIELDS(UIWorldTour);
void UIWorldTour::ClickChooseRest1() {}
// There is no window to hand out, so a caller of Instance has to test the null result before using
// it.
Ref<UIWorldTour> UIWorldTour::Instance() {
    return nullptr;
}
void UIWorldTour::Awake() {
    Base::Awake();
}
void UIWorldTour::Start() {
    Base::Start();
}
void UIWorldTour::OnDestroy() {
    Base::OnDestroy();
}
void UIWorldTour::OnShow() {
    Base::OnShow();
}
void UIWorldTour::OnPointerDown(const Pointer&) {}
