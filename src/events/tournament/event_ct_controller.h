#pragma once

#include "engine/engine.h"
#include "foundation/singletons/singleton.h"

class BtnEventCT;

// The tournaments' buttons on the map. It refreshes the tournaments as the map opens, retries their failed scores,
// and is the one way in for whatever opens a tournament by itself.
class EventCTController : public Singleton<EventCTController> {
    COMPONENT(EventCTController, Singleton<EventCTController>);

    void CreatListBtn();
    void HideAllButton();
    // `onShow` hears whether a button shows the tournament. `onHideCallBack` runs when the window it leads to closes,
    // or at once when no button shows the tournament.
    void CheckAutoShowPopupEvent(int eventId, const Callback<bool>& onShow, const Action& onHideCallBack);

    std::vector<Ref<BtnEventCT>> listBtnEvent;
    std::string animationButton = "kitchen-rivals";
    std::string animationButtonGreyOut = "kitchen-rivals-greyout";

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    RoutineHandle retry;
};
