#pragma once

#include "engine/engine.h"
#include "events/popups/event_popup_data.h"
#include "events/popups/event_popup_template.h"

// What the event popups count and remember.
class EventPopupUtils {
public:
    static void CountWinLevel();
    static bool IsBoughtEventId(int id);
    static std::string GetPopupNameByTemplate(EVENT_POPUP_TEMPLATE type);
    static std::vector<std::shared_ptr<EventPopupData>> GetListCanShowButton();

    static inline bool isPlayAnyEndlessLevel = false;
};
