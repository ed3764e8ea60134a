#pragma once

#include "engine/core/fresh_start.h"
#include "engine/engine.h"
#include "foundation/singletons/singleton.h"

struct APIResultBase;

// The weekly event's button on the map: whether the event is open to the player, how long it still runs, and the way
// into its screen or, once it is over, its boards.
class EventControler : public Singleton<EventControler> {
    COMPONENT(EventControler, Singleton<EventControler>);

    // Live once the feature is unlocked, or after its lesson was shown.
    static bool IsShowEventBtn();

    void SetUIEvent();
    void ShowLeaderEndEvent();
    void LoadAPIEvent();
    void LoginEvent(const std::shared_ptr<APIResultBase>& result, bool loginCloud);
    void LogOutEvent();
    void RequestAPIEvent(int status);
    void OnClickButtonEvent();
    void SetUiDeactive();
    void SetUiActive() {}
    // Local reminders before the end, for a player who has scored.
    void CheckPushNoti();

    // The restaurant chosen on the event screen for the next run.
    static inline int currentRestPlay = 0;
    static inline const engine::FreshStart::Keep atLaunch{currentRestPlay};

    Ref<Node> iconEvent;
    Ref<Button> btnEvent;
    Ref<Text> txtTime;
    Ref<Node> panelTime;

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    Ref<Skeleton> Graphic() const;
    RoutineHandle refresh_;
};
