#pragma once

#include "server/api/api_base.h"
#include "server/api/api_result_base.h"

// The small requests that report on the player and the device, or ask the server one question. A `level` is its
// analytics name, such as "3_1_007".

struct APIUserWinLoseGame : APIBase {
    APIUserWinLoseGame(int restId, std::string_view level, bool won)
        : APIBase("apix/user_winlose_game", {.user = APIUser::Login}), lvl(level), rest_id(restId), is_win(won) {
        FillForm(*this);
    }
    std::string lvl;
    int rest_id;
    bool is_win;
    FIELDS(lvl, rest_id, is_win);
};

struct APIUserQuitGame : APIBase {
    APIUserQuitGame(int restId, std::string_view level)
        : APIBase("apix/user_quit_game", {.user = APIUser::Login}), rest_id(restId), lvl_quit(level) {
        FillForm(*this);
    }
    int rest_id;
    std::string lvl_quit;
    FIELDS(rest_id, lvl_quit);
};

struct APIUserLastLevel : APIBase {
    APIUserLastLevel(int restId, std::string_view level)
        : APIBase("apix/user_last_level", {.user = APIUser::Login}), rest_id(restId), lvl_play(level) {
        FillForm(*this);
    }
    int rest_id;
    std::string lvl_play;
    FIELDS(rest_id, lvl_play);
};

struct APIUserJoinNewsletter : APIBase {
    APIUserJoinNewsletter(std::string_view firstName, std::string_view email_)
        : APIBase("apix/email_unicorn", {.user = APIUser::Login}), firstname(firstName), email(email_) {
        FillForm(*this);
    }
    std::string firstname;
    std::string email;
    FIELDS(firstname, email);
};

struct APISendEmailUser : APIBase {
    explicit APISendEmailUser(std::string_view email_) : APIBase("apix/send_email_user"), email(email_) {
        FillForm(*this);
    }
    std::string email;
    FIELDS(email);
};

// The server knows this path with its trailing blank.
struct APIUserDeleteAccount : APIBase {
    APIUserDeleteAccount() : APIBase("apix/user_delete_account ", {.user = APIUser::Login}) {}
};

// The player began a purchase and cancelled it.
struct APIUserPotential : APIBase {
    APIUserPotential() : APIBase("apix/user_potential", {.user = APIUser::Login}) { FillForm(*this); }
    bool is_potential = true;
    FIELDS(is_potential);
};

struct APITesterDevice : APIBase {
    APITesterDevice();
    std::string os;
    std::string version;
    FIELDS(os, version);
};

struct APITesterDeviceResult : APIResultBase {
    // 1 for a tester's device.
    int t = 0;
    RESULT_FIELDS(t);
};

struct APIGetCountry : APIBase {
    APIGetCountry() : APIBase("apix/country", {.device = false}) {}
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
