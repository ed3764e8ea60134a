/*
 * Hides the close button of the window above it while enabled, and shows it again when disabled.
 */
#include "ui/widgets/covers_window_close.h"

#include "ui/popups/ui_base.h"

COMPONENT_FIELDS(CoversWindowClose);

void CoversWindowClose::OnEnable() {
    const Ref<UIBase> window = GetComponentInParent<UIBase>();
    // A button that is already hidden is not remembered, so OnDisable won't reveal it.
    if (!window || !window->btnClose || !window->btnClose->node().IsActiveSelf()) return;
    hidden_ = &window->btnClose->node();
    hidden_->SetActive(false);
}

void CoversWindowClose::OnDisable() {
    if (hidden_) hidden_->SetActive(true);
    hidden_ = {};
}
