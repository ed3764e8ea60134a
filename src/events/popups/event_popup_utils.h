#pragma once

#include "engine/core/fresh_start.h"
#include "engine/engine.h"
#include "events/popups/event_popup_data.h"
#include "events/popups/event_popup_template.h"
#include "ui/popups/popup_manager.h"

// What the event popups count and remember: bought offers and clicked buttons, the won levels of the win-count rule,
// and which popups get a button on the map.
class EventPopupUtils {
public:
    static constexpr const char* KEY_CLICK_IDS = "click_ids";

    static std::string GetPopupNameByTemplate(EVENT_POPUP_TEMPLATE type);
    static void CountWinLevel();
    static void ResetWinLevel() { countWinLevel = 0; }
    static void AddToListBoughtEvent(int id) { listBoughtEventIds.push_back(id); }
    static bool IsBoughtEventId(int id);
    static void CheckAndAddToListBtn(const std::shared_ptr<EventPopupData>& popup);
    static void AddToListClickBtn(int id);
    static void AddToListCacheClickButton(int id);
    static const std::vector<int>& GetListClickButtonId();
    static const std::vector<int>& GetListCacheClickButton() { return listCacheClickButtonIds; }
    static void LoadListClickButtonId();
    static void SaveListClickButton();
    // The popups that get a button on the map, in the server's order; empty without a list.
    static std::vector<std::shared_ptr<EventPopupData>> GetListCanShowButton();
    // The window that shows a popup: a built-in template's, or the one in its bundle.
    static std::string WindowPath(const EventPopupData& popup);
    // The downloaded bundle that a popup with no built-in template opens from, for the window at `path`.
    static std::optional<PopupManager::OwnBundle> OwnBundleOf(const EventPopupData& popup, const std::string& path);

    static inline std::vector<int> listBoughtEventIds;
    static inline std::vector<int> listCacheClickButtonIds;
    static inline std::optional<std::vector<int>> listClickButtonIds;
    static inline int countWinLevel = 0;
    static inline bool isPlayAnyEndlessLevel = false;
    static inline const engine::FreshStart::Keep atLaunch{listBoughtEventIds, listCacheClickButtonIds,
                                                          listClickButtonIds, countWinLevel, isPlayAnyEndlessLevel};
};
