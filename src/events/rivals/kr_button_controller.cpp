/*
 * Keeps the map's race buttons in step with the registered races: each time race data is loaded,
 * it hides them all and sets up again those whose kind has a race.
 */
#include "events/rivals/kr_button_controller.h"

#include "events/rivals/kitchen_rival_event_manager.h"
#include "events/rivals/kr_button.h"
#include "events/rivals/kr_event_listener.h"

COMPONENT_FIELDS(KRButtonController, buttons);

void KRButtonController::Start() {
    KREventListener::onEventDataLoaded.Add(this, [this] { UpdateButton(); });
    // Races may have been registered before this component began listening, so the buttons are
    // also built once now.
    UpdateButton();
}

void KRButtonController::UpdateButton() {
    const bool unlocked = KitchenRival::EventManager::IsUnLock();
    // Hiding first makes a button disappear when its kind no longer has a race.
    HideAllButtons();
    for (const Ref<KRButton>& button : buttons) {
        if (!button) continue;
        if (const auto race = KitchenRival::EventManager::GetEventBase(button->eventType)) {
            button->SetActive(true);
            button->Setup(race, unlocked);
        }
    }
}

void KRButtonController::HideAllButtons() {
    for (const Ref<KRButton>& button : buttons) {
        if (button) button->SetActive(false);
    }
}
