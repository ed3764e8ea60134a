#include "events/popups/event_popup_requests.h"

#include "data/save/data_utils.h"
#include "platform/device.h"

namespace {

const APIResultRegistration<APIEventPopupGetResult> kGet("apix/event_popup_get");
const APIResultRegistration<APIEventPopupClaimResult> kClaim("apix/event_popup_claim");
const APIResultRegistration<APIEventPopupCallbackResult> kCallback("apix/event_popup_callback");

}  // namespace

APIEventPopupGet::APIEventPopupGet() : APIBase("apix/event_popup_get") {
    AddUserInfoParams();
    // The desktop speaks as the one platform that the server knows.
    AddField("os", "ANDROID");
    AddField("version", platform::Device::Get().Info().appVersion);
}

void APIEventPopupGetResult::ReadFields(const Json&) {
    if (!dataJArray) return;
    try {
        for (const Json& item : dataJArray->Items()) {
            listEvents.push_back(std::make_shared<EventPopupData>(FromJson<EventPopupData>(item)));
        }
    } catch (const std::exception& error) {
        listEvents.clear();
        DataUtils::LogException(error);
    }
}

APIEventPopupClaim::APIEventPopupClaim(const std::string& rewardCode, int eventId) : APIBase("apix/event_popup_claim") {
    AddUserInfoParams();
    AddField("reward_code", rewardCode);
    AddField("event_id", eventId);
}

APIEventPopupCallback::APIEventPopupCallback(const std::string& callbackData, int eventId)
    : APIBase("apix/event_popup_callback") {
    AddUserInfoParams();
    AddField("callback_data", callbackData);
    AddField("event_id", eventId);
}
