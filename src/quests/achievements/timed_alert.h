#pragma once

#include "ui/popups/ui_pop_windows.h"

// A short notice on the map that something can be claimed. Left alone it closes after a while and lets the map's
// chain of popups start over; a tap on it leads to the achievement window; closing it by hand ends the chain.
class TimedAlert : public UIPopWindows {
    COMPONENT(TimedAlert, UIPopWindows);

    static constexpr float kShowSeconds = 3.5f;

    void OnShow() override;
    void OnClickBtnClose() override;
    void OnClickBtnOutSide() override;

    Ref<Button> btnAlert;
    Ref<Text> txtContent;

protected:
    void OnDestroy() override;
    // Fills the text and marks what it announces.
    virtual void Announce() {}
    virtual void OnTimeUp() {}
    virtual void OnClickAlert() {}
    // Marks everything that could be announced now, so that none of it comes again.
    virtual void MarkAllAnnounced() {}

private:
    void TimeUp();

    Tween closeCall;
};
