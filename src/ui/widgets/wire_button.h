#pragma once

#include "engine/engine.h"

// Makes a tap play the click sound and then run `handler`, for as long as `owner` lives. It replaces what that owner
// wired before, so a window can wire its buttons on every show. A missing optional button is ignored.
//     WireButton(btnBuy, this, &UIShop::OnClickBtnBuy);
//     WireButton(btnMore, this, [this] { ShowPage(page_ + 1); });
// A handler that plays its own sound, or none, goes straight to `button->onClick.Add(this, ...)`, or, where a window
// wires its buttons on every show, through WireQuietButton, which replaces the owner's earlier handler the same way.
void WireButton(Ref<Button> button, const Object* owner, Action handler);
void WireQuietButton(Ref<Button> button, const Object* owner, Action handler);

template <class Owner, class Class>
void WireButton(Ref<Button> button, Owner* owner, void (Class::*method)()) {
    WireButton(button, owner, Action([owner, method] { (owner->*method)(); }));
}
