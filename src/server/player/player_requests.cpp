/*
 * Fills the tester-device request from the platform's device info and reads the country reply. The
 * country JSON goes through a private struct and is copied into the result, whose status then
 * decides IsSucessRequest.
 */
#include "server/player/player_requests.h"

#include "platform/device.h"

namespace {

const APIResultRegistration<APITesterDeviceResult> kTesterResult("apix/utc");
const APIResultRegistration<APIGetCountryResult> kCountryResult("apix/country", APIGetCountryResult::_Parse);

struct CountryReply {
    std::string status;
    std::string country;
    std::string countryCode;
    std::string city;
    FIELDS(status, country, countryCode, city);
};

}  // namespace

APITesterDevice::APITesterDevice() : APIBase("apix/utc") {
    const platform::DeviceInfo& device = platform::Device::Get().Info();
    os = device.platformName;
    version = device.appVersion;
    // Comes last because the form is taken from the fields set above.
    FillForm(*this);
}

std::shared_ptr<APIResultBase> APIGetCountryResult::_Parse(std::string_view json) {
    return json.empty() ? nullptr : ParseAs<APIGetCountryResult>(json);
}

APIResultBase& APIGetCountryResult::Parse(std::string_view json) {
    try {
        // Parsed into a local first, so a JsonError thrown here leaves the four fields as they
        // were and the result is just marked as damaged.
        const auto reply = ParseJson<CountryReply>(json);
        status = reply.status;
        country = reply.country;
        countryCode = reply.countryCode;
        city = reply.city;
    } catch (const JsonError& error) {
        MarkDamaged("APIGetCountryResult", error);
    }
    return *this;
}
