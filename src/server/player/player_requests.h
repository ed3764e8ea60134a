#pragma once

#include "server/api/api_base.h"
#include "server/api/api_result_base.h"

// The small requests that report on the player and the device, or ask the server one question. A `level` is its
// analytics name, such as "3_1_007".

struct APIUserWinLoseGame : APIBase {
    APIUserWinLoseGame(int restId, std::string_view level, bool won);
};

struct APIUserQuitGame : APIBase {
    APIUserQuitGame(int restId, std::string_view level);
};

struct APIUserLastLevel : APIBase {
    APIUserLastLevel(int restId, std::string_view level);
};

struct APIUserJoinNewsletter : APIBase {
    APIUserJoinNewsletter(std::string_view firstName, std::string_view email);
};

struct APISendEmailUser : APIBase {
    explicit APISendEmailUser(std::string_view email);
};

struct APIUserDeleteAccount : APIBase {
    APIUserDeleteAccount();
};

// The player began a purchase and cancelled it.
struct APIUserPotential : APIBase {
    APIUserPotential();
};

struct APITesterDevice : APIBase {
    APITesterDevice();
};

struct APITesterDeviceResult : APIResultBase {
    // 1 for a tester's device.
    int t = 0;

protected:
    void ReadFields(const Json& reply) override;
};

struct APIGetCountry : APIBase {
    APIGetCountry();
};

// A flat object without the usual envelope. An empty reply gives no result at all.
struct APIGetCountryResult : APIResultBase {
    static std::shared_ptr<APIResultBase> _Parse(std::string_view json);

    APIResultBase& Parse(std::string_view json) override;
    bool IsSucessRequest() const override { return status == "success"; }

    std::string country;
    std::string countryCode;
    std::string city;
};
