/*
 * Shows how much of a collection still fits and holds the caller's action until the button is
 * pressed. Fill must be called after opening, as it sets both the texts and that action.
 */
#include "events/lollipop/ui_lollipop_capacity.h"

#include "ui/i18n/i18n_extension.h"

COMPONENT_FIELDS(UILollipopCapacity, txtProgress, txtContent, txtCollectQty, uiProgress, btnCollect);

void UILollipopCapacity::Awake() {
    Base::Awake();
    // The action is taken out before it runs, so a second press can't collect again.
    btnCollect->onClick.Add(this, [this] {
        // The collection is the window's one way to pay; closing it otherwise collects nothing.
        if (const Action collect = std::exchange(callBack, {})) collect();
        Base::OnClickBtnClose();
    });
}

void UILollipopCapacity::OnDestroy() {
    callBack = {};
    Base::OnDestroy();
}

void UILollipopCapacity::Fill(int stock, int capacity, Action collect) {
    const int part = capacity - stock;
    I18nExtension::SetTextI18n(txtContent, "UIPopup/lollipop_capacity", {{"NUM1", capacity}, {"NUM2", part}});
    txtProgress->SetText(Format("{}/{}", stock, capacity));
    // 12 of 15 fills 0.8; a capacity of zero shows a full bar instead of dividing by it.
    uiProgress->SetFillAmount(capacity > 0 ? static_cast<float>(stock) / capacity : 1.f);
    txtCollectQty->SetText(Strings::ToString(part));
    callBack = std::move(collect);
}
