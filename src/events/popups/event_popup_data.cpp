/*
 * Turns the text fields of a popup into typed settings on first use and keeps them inside the
 * popup. The countdown helpers build on that cached condition and compare its date with the
 * server's time.
 */
#include "events/popups/event_popup_data.h"

#include "foundation/time/date_time_utils.h"
#include "foundation/time/time_utils.h"

namespace {

template <class T>
T* ParseOnce(std::optional<T>& kept, const std::string& text, std::string_view logText) {
    // The pointer leads into the popup's own optional, so it is valid only as long as that popup.
    // Empty text gives null without a log entry.
    if (kept) return &*kept;
    if (text.empty()) return nullptr;
    try {
        kept = ParseJson<T>(text);
    } catch (const std::exception& error) {
        Log::Error(std::string(logText) + error.what());
        return nullptr;
    }
    return &*kept;
}

}  // namespace

const std::string* FindKeyValue(const std::vector<KeyValueObj>& list, std::string_view key) {
    const auto found = std::ranges::find(list, key, &KeyValueObj::key);
    // With duplicate keys the first one wins, and the pointer refers into the caller's list.
    return found == list.end() ? nullptr : &found->value;
}

DateTime EventPopupCondition::GetTimeCountDownTo() {
    if (!isParsedTimeCountDownTo) {
        // Set before parsing, so an unreadable date is not tried again on later calls.
        isParsedTimeCountDownTo = true;
        if (!DateTimeUtils::TryParseExactFormat(count_down_to, parsedTimeCountDownTo)) {
            parsedTimeCountDownTo = DateTime::MinValue();
        }
    }
    return parsedTimeCountDownTo;
}

int EventPopupCondition::GetTimeCountDownRemaining() {
    return (GetTimeCountDownTo() - TimeUtils::GetStableServerTime()).WholeSeconds();
}

EventPopupCondition* EventPopupData::ParseCondition() {
    return ParseOnce(condition, show_condition, "ParseCondition : ");
}

EventPopupCfg* EventPopupData::ParseEventPopupCfg() {
    return ParseOnce(eventPopupCfg, data, "EventPopupCfg ParseEventPopupCfg : ");
}

int EventPopupData::countDownRemaing() {
    EventPopupCondition* rules = ParseCondition();
    return rules ? rules->GetTimeCountDownRemaining() : -1;
}
