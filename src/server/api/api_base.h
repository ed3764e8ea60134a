#pragma once

#include "engine/engine.h"
#include "engine/net/http.h"

// Whom a form names as the acting player, ahead of the request's own fields.
enum class APIUser {
    None,
    // "user_id", "username" as the player signed in, and "login_type".
    Login,
    // The same, with the name that the server stored.
    Stored,
    // "user_id" alone.
    Id,
};

// What a form holds besides the request's own fields.
struct APIForm {
    // "device_id" and "app_ver", first.
    bool device = true;
    APIUser user = APIUser::None;
    // The player's fields after the request's own, in the place of before them.
    bool userLast = false;
};

// A request to the game server: an endpoint path and a form. A request class is a record of its form's fields, named
// once by FIELDS in the order that they are sent, whose constructor ends with FillForm(*this). The form is whole once
// it is made, so a request can be passed and kept as a plain APIBase.
//     struct APITeamJoin : APIBase {
//         explicit APITeamJoin(int teamId) : APIBase("apix/team_join", {.user = APIUser::Stored}), team_id(teamId) {
//             FillForm(*this);
//         }
//         int team_id = 0;
//         int confirmed = 1;
//         FIELDS(team_id, confirmed);
//     };
class APIBase {
public:
    const std::string& protocol() const { return protocol_; }
    const HttpForm& GetPostData() const { return data; }

    void SetTimeStart();
    float GetTimeElapsed() const;

    bool NeedAuthenticate = true;

protected:
    // Begins the form with the fields that `form` asks for.
    explicit APIBase(std::string protocol, APIForm form = {});

    // Adds the record's fields, in their order: a number as it is, a bool as "1" or "0", a text as it is, and an
    // optional only when it holds a value.
    template <class Request>
    void FillForm(Request& request) {
        FieldList fields;
        request.ListRecordFields(fields);
        AddFields(fields);
    }
    void AddFields(const FieldList& fields);

    void AddField(std::string_view name, std::string_view value) { data.Add(name, value); }
    void AddField(std::string_view name, int64_t value) { data.Add(name, value); }

    HttpForm data;

private:
    void AddUser();

    std::string protocol_;
    APIForm form_;
    float time_start = 0;
};
