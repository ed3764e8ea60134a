#include "server/player/player_requests.h"

#include "data/save/data_utils.h"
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

APIUserWinLoseGame::APIUserWinLoseGame(int restId, std::string_view level, bool won)
    : APIBase("apix/user_winlose_game") {
    AddUserInfoParams();
    AddField("lvl", level);
    AddField("rest_id", restId);
    AddField("is_win", won ? "1" : "0");
}

APIUserQuitGame::APIUserQuitGame(int restId, std::string_view level) : APIBase("apix/user_quit_game") {
    AddUserInfoParams();
    AddField("rest_id", restId);
    AddField("lvl_quit", level);
}

APIUserLastLevel::APIUserLastLevel(int restId, std::string_view level) : APIBase("apix/user_last_level") {
    AddUserInfoParams();
    AddField("rest_id", restId);
    AddField("lvl_play", level);
}

APIUserJoinNewsletter::APIUserJoinNewsletter(std::string_view firstName, std::string_view email)
    : APIBase("apix/email_unicorn") {
    AddUserInfoParams();
    AddField("firstname", firstName);
    AddField("email", email);
}

APISendEmailUser::APISendEmailUser(std::string_view email) : APIBase("apix/send_email_user") {
    AddField("email", email);
}

// The server knows this path with its trailing blank.
APIUserDeleteAccount::APIUserDeleteAccount() : APIBase("apix/user_delete_account ") {
    AddUserInfoParams();
}

APIUserPotential::APIUserPotential() : APIBase("apix/user_potential") {
    AddUserInfoParams();
    AddField("is_potential", "1");
}

APITesterDevice::APITesterDevice() : APIBase("apix/utc") {
    const platform::DeviceInfo& device = platform::Device::Get().Info();
    AddField("os", device.platformName);
    AddField("version", device.appVersion);
}

void APITesterDeviceResult::ReadFields(const Json&) {
    ReadData("t", t);
}

APIGetCountry::APIGetCountry() : APIBase("apix/country") {
    data = {};
}

std::shared_ptr<APIResultBase> APIGetCountryResult::_Parse(std::string_view json) {
    return json.empty() ? nullptr : ParseAs<APIGetCountryResult>(json);
}

APIResultBase& APIGetCountryResult::Parse(std::string_view json) {
    try {
        const auto reply = ParseJson<CountryReply>(json);
        status = reply.status;
        country = reply.country;
        countryCode = reply.countryCode;
        city = reply.city;
    } catch (const JsonError& error) {
        damaged = true;
        DataUtils::LogException("APIGetCountryResult", error);
    }
    return *this;
}
