#pragma once

#include "events/rivals/event_data.h"
#include "ui/popups/ui_pop_windows.h"

namespace Velmora::Event::Common {
class UIHelpInfor;
}

// The way into a race the player has not joined: its rules and time left; Start joins and plays.
class UIKRQuest : public UIPopWindows {
    COMPONENT(UIKRQuest, UIPopWindows);

    void Setup(const KitchenRival::EventData& race);
    void OnClickBtnStart();
    void OnClickBtnInfor();
    void JoinEvent();
    void StopCountTime();

    Ref<Velmora::Event::Common::UIHelpInfor> uiHelpInfor;
    Ref<Text> txtTitle, txtContent, txtTime;
    Ref<Button> btnStart, btnInfor;
    Ref<Image> imgEventType, imgTextHeader;
    KitchenRival::EventData eventData;

protected:
    void InitBtnEvents() override;

private:
    RoutineHandle countTime;
};

// Where and when the races unlock.
class UIKRUnlock : public UIPopWindows {
    COMPONENT(UIKRUnlock, UIPopWindows);

    void Setup(const KitchenRival::EventData& race);
    void OnClickBtnOk();
    void OnClickBtnInfor();

    Ref<Button> btnOk, btnInfor;
    Ref<Image> imgTarget;
    Ref<Text> txtTitle, txtContent;
    Ref<Velmora::Event::Common::UIHelpInfor> uiHelpInfor;
    KitchenRival::EventData m_EventData;

protected:
    void InitBtnEvents() override;
};

// A race's intro panel; its Start only checks the connection.
class UIKRIntro : public Component {
    COMPONENT(UIKRIntro, Component);

    void Setup(const KitchenRival::EventData&) {}
    void OnClickBtnStart();

    Ref<Button> btnStart;
    Ref<Text> txtContent, txtTime, txtTitle;

protected:
    void Start() override;
};

// The profile that must be filled in before a race is joined, locked until it is; `onClosed` joins.
void OpenLockedProfile(const Action& onClosed);

// Fills a race's help page and shows it once its icon is there.
void ShowRaceHelp(const Ref<Velmora::Event::Common::UIHelpInfor>& help, KitchenRival::EVENT_TYPE kind);
