/*
 * Decides when the special event shows and passes the player's progress to and from the save. One
 * shared event pointer feeds the checks, which combine the player's unlock gate, the content on
 * the device and the server's clock. Progress is stored under the event's id, so a new id starts
 * on a record of its own. Apart from these rules, mapCurrent marks whether an event level is being
 * played.
 */
#include "events/special/special_event_manager.h"

#include "content/files/file_service.h"
#include "data/records/data_event_food.h"
#include "data/rules/game_utils.h"
#include "data/save/data_manager.h"
#include "data/save/data_model.h"
#include "engine/core/fresh_start.h"
#include "events/special/table_special_event.h"
#include "foundation/time/time_utils.h"
#include "level/play/gameplay_manager.h"

namespace EventSP {
namespace {

constexpr std::string_view kTimeFormat = "yyyy/MM/dd HH:mm:ss";

std::shared_ptr<EventData>& Current() {
    static std::shared_ptr<EventData> current;
    static const FreshStart::Keep atLaunch{current};
    return current;
}

DataEventFood& Store() {
    return *DataManager::GetDataModel().dataEvtFood;
}

// Without an event the progress calls below that make no check of their own use id 0.
int EventId() {
    return Current() ? Current()->event_id : 0;
}

// A file whose installed version is unknown counts as version 0.
bool HasRequiredBundles(const EventData& event) {
    if (!event.HasRequireBundle()) return true;
    DataManagerBase& versions = *DataManager::GetDataModel().downloadKey;
    for (const auto& [fileId, version] : event.require_bundles_ver) {
        if (versions.GetInt(fileId, 0) < version) return false;
    }
    return true;
}

// Both parts are needed: the event restaurant's content and the least versions of the listed
// files.
bool IsContentReady(const EventData& event) {
    return FileService::Instance()->IsRestaurantReadyToPlay(event.restaurantId) && HasRequiredBundles(event);
}

}  // namespace

std::shared_ptr<EventData> SpecialEventManager::eventData() {
    return Current();
}

void SpecialEventManager::SetEventData(const std::shared_ptr<EventData>& data) {
    Current() = data;
}

// A time that does not fit kTimeFormat gives 0, which the callers take as closed. Fractions are
// cut off: 90.7 seconds left give 90, and 0.7 give 0, so the event closes within its last second.
int SpecialEventManager::GetTimeRemainingEvent() {
    const auto& event = Current();
    if (!event || !TimeUtils::useServerTime) return 0;
    const auto from = DateTime::TryParseExact(event->time_from, kTimeFormat);
    const auto to = DateTime::TryParseExact(event->time_to, kTimeFormat);
    if (!from || !to) return 0;
    const DateTime now = TimeUtils::GetStableServerTime();
    if ((now - *from).TotalSeconds() < 0) return 0;
    const double left = (*to - now).TotalSeconds();
    return left > 0 ? static_cast<int>(left) : 0;
}

// The button has its own gate, unlockBtn, so it can show while unlockLevel still keeps the levels
// shut.
bool SpecialEventManager::IsShowEvent() {
    const auto& event = Current();
    if (!event || !GameUtils::IsFeatureUnlocked(event->unlockBtn)) return false;
    return IsContentReady(*event) && GetTimeRemainingEvent() > 0;
}

bool SpecialEventManager::IsShowEventPopup() {
    const auto& event = Current();
    if (!event || !GameUtils::IsFeatureUnlocked(event->unlockLevel)) return false;
    return !IsClaimGiftLevel(event->num_level) && IsContentReady(*event) && GetTimeRemainingEvent() > 0;
}

bool SpecialEventManager::CanAutoPopupFirstTime() {
    if (!Current()) return false;
    // Asking uses up the answer, so call this just when the popup will really be opened. The mark
    // is not written while IsShowEventPopup is false, so an event whose content is still missing
    // gets its popup later.
    ModelDataEventFood record = Store().GetModelData(EventId());
    if (!IsShowEventPopup() || record.atp != 0) return false;
    record.atp = 1;
    Store().SaveModelData(record);
    return true;
}

// Completion rests on the stored claim of the last level, not on that level having been won.
bool SpecialEventManager::IsCompleteEvent() {
    return Current() && IsClaimGiftLevel(Current()->num_level);
}

bool SpecialEventManager::IsClaimGiftLevel(int level) {
    return Store().IsClaimGiftLevel(EventId(), level);
}

void SpecialEventManager::SetKeyClaimGift(int level) {
    Store().SetClaimGiftLevel(EventId(), level);
}

bool SpecialEventManager::IsShowUnlockCard(int level) {
    return Store().IsShowUnLockCard(EventId(), level);
}

void SpecialEventManager::SetKeyUnlockCard(int level) {
    Store().SetUnLockCard(EventId(), level);
}

int SpecialEventManager::GetLevel() {
    return Store().GetLevel(EventId());
}

// Capped at the path's own length, not at its last gift: a path whose last gift comes early must still complete.
void SpecialEventManager::SetLevel(int level) {
    // With a path of 10 levels, 10 is stored and 11 is dropped, leaving the stored level as it
    // was.
    if (!Current() || level > Current()->num_level) return;
    Store().SetLevel(EventId(), level);
}

bool SpecialEventManager::IsPlaySpecialEvent() {
    return mapCurrent != -1;
}

void SpecialEventManager::CachePlaySpecialEvent() {
    // Must run while CurrentRestaurant is still the map's, before the event's restaurant is
    // loaded.
    mapCurrent = Gameplay::GameplayManager::CurrentRestaurant;
}

void SpecialEventManager::ResetCacheSpecialEvent() {
    mapCurrent = -1;
}

}  // namespace EventSP
