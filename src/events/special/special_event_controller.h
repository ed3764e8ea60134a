#pragma once

#include "engine/engine.h"
#include "foundation/singletons/singleton.h"

// The special event's button on the map, "btnBirthday", with its countdown or its completed text.
class SpecialEventController : public Singleton<SpecialEventController> {
    COMPONENT(SpecialEventController, Singleton<SpecialEventController>);

    // The way into the event: its window, its closing letter once complete, or the notice of what unlocks it.
    // `onHide` runs when what it opened has closed.
    void OnClickBtnEvent(const Action& onHide = {});
    // Shows or hides the button as the event's rules say.
    void CheckShow();
    void ShowCompleteUi();
    void HideEvent();

    Ref<Button> btnEvent;
    Ref<Text> txtTime;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Tick();

    RoutineHandle countdown_;
};
