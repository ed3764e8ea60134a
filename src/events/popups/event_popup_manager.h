#pragma once

#include "engine/engine.h"
#include "events/popups/event_popup_data.h"
#include "foundation/singletons/singleton_tiny.h"

// Fetches the server's popups and picks the one to show.
class EventPopupManager : public SingletonTiny<EventPopupManager> {
public:
    void StartDownloadEventPopupData(const Callback<bool>& onComplete = {});
    std::shared_ptr<EventPopupData> HasEventDatas();
    void IncreaseMapCount(const std::string& previousScene);
    void ResetListShowEventPopupIds();
    void ClearAllEventPoupData();

    static void LoadButtonBundle(const std::shared_ptr<EventPopupData>& data, const Callback<Ref<Node>>& onLoaded);

    static constexpr const char* EVENT_POPUP_SAVE_PATH = "event_popup";
    static inline std::shared_ptr<EventPopupData> availableIapEvent;
};
