/*
 * Registers the reply types of two popup requests under their paths, fills the list request's form
 * and turns the reply's array into shared popups.
 */
#include "events/popups/event_popup_requests.h"

#include "data/save/data_utils.h"
#include "platform/device.h"

namespace {

const APIResultRegistration<APIEventPopupGetResult> kGet("apix/event_popup_get");
const APIResultRegistration<APIEventPopupCallbackResult> kCallback("apix/event_popup_callback");

}  // namespace

APIEventPopupGet::APIEventPopupGet()
    : APIBase("apix/event_popup_get", {.user = APIUser::Login}), version(platform::Device::Get().Info().appVersion) {
    FillForm(*this);
}

void APIEventPopupGetResult::ReadFields(const Json&) {
    if (!dataJArray) return;
    try {
        for (const Json& item : dataJArray->Items()) {
            listEvents.push_back(std::make_shared<EventPopupData>(FromJson<EventPopupData>(item)));
        }
    } catch (const std::exception& error) {
        // One unreadable item drops the whole list, so HasEventDatas is false rather than true for
        // half a list.
        listEvents.clear();
        MarkDamaged("APIEventPopupGetResult", error);
    }
}
