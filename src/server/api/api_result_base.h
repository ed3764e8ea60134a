#pragma once

#include "engine/engine.h"

// Names a result's own fields, in the order that they are read. Each is read from the member of "data" of its name, and
// left as it is when there is none or it is null; a field marked WholeData is all of "data": a list from an array, and
// anything else from an object. WholeDataIfAny, Forgiven, AsText and ServerTime below mark other ways to read.
//     struct APIHasMailResult : APIResultBase {
//         int mailCount = 0;
//         RESULT_FIELDS(Named("has_email", mailCount));
//     };
#define RESULT_FIELDS(...)                                \
    FIELDS(__VA_ARGS__);                                  \
    void ListDataFields(FieldList& fieldList_) override { \
        ListRecordFields(fieldList_);                     \
    }                                                     \
    static_assert(true)

// A reply of the game server: its envelope, and in a derived class what one endpoint adds to it.
struct APIResultBase {
    using Factory = std::shared_ptr<APIResultBase> (*)(std::string_view json);

    virtual ~APIResultBase() = default;

    // Reads a reply as the class registered for its endpoint path, or else as a plain envelope.
    static std::shared_ptr<APIResultBase> _Parse(std::string_view json, const std::string& protocol);
    static void Register(std::string protocol, Factory factory);
    // The endpoint paths that have a class of their own, in no particular order.
    static std::vector<std::string> Registered();
    template <class Result>
    static std::shared_ptr<APIResultBase> ParseAs(std::string_view json) {
        auto result = std::make_shared<Result>();
        result->Parse(json);
        return result;
    }

    // Never throws: after an error the result keeps what it has read.
    virtual APIResultBase& Parse(std::string_view json);
    virtual bool IsSucessRequest() const { return status == "0"; }
    virtual std::string GetMessage() const { return msg.empty() ? "unexpected_error_msg" : msg; }
    // The fields that RESULT_FIELDS names; none for the envelope alone.
    virtual void ListDataFields(FieldList& /*fields*/) {}
    // For a reader that catches its own reading error and keeps what it has read: reports and logs the error under
    // `typeName`, as Parse does with an error that reaches it, and marks the reply damaged.
    void MarkDamaged(std::string_view typeName, const std::exception& error);

    std::string status;
    std::string msg;
    std::string data;
    std::string msg_params;
    std::optional<Json> dataResponse;
    std::optional<Json> dataJArray;
    std::optional<std::map<std::string, std::string>> msg_params_dict;
    // The reply was malformed, and some fields may have been left unread.
    bool damaged = false;

protected:
    // Reads a derived class's own fields, after the envelope: those of RESULT_FIELDS, unless a class reads them its own
    // way. It may throw; a whole "data" that does not read is then left empty.
    virtual void ReadFields(const Json& reply);
    // What a reply does besides filling its fields, once those of RESULT_FIELDS have all read.
    virtual void AfterFields(const Json& /*reply*/) {}

    // Leaves the field as it is when "data" has no such member, or it is null.
    template <class T>
    void ReadData(std::string_view key, T& field) const {
        if (dataResponse && !(*dataResponse)[key].IsNull()) FromJson((*dataResponse)[key], field);
    }

private:
    void ReadEnvelope(const Json& reply);
};

// Marks the field that holds all of a reply's "data".
Field WholeData(Field field);
// As WholeData, but an empty "data" ({} or []) leaves the field as it is.
Field WholeDataIfAny(Field field);
// Marks a WholeData or WholeDataIfAny field that a result can do without: when it does not read it is left empty, the
// error is logged and reported under the result's name, and the reply is not damaged.
Field Forgiven(Field whole);
// A text that keeps its member as it came: a string's own text, and the compact JSON of anything else.
Field AsText(std::string& field);
// A time in the server's form "yyyy/MM/dd HH:mm:ss"; a member that does not read in it leaves the field as it is.
Field ServerTime(DateTime& field);

// Makes `Result` the class of an endpoint's replies. Define one at file scope beside the class's bodies:
//     const APIResultRegistration<APITeamMeResult> kTeamMe("apix/team_me");
template <class Result>
struct APIResultRegistration {
    explicit APIResultRegistration(std::string protocol,
                                   APIResultBase::Factory factory = APIResultBase::ParseAs<Result>) {
        APIResultBase::Register(std::move(protocol), factory);
    }
};

// Every reply with HTTP status 200 is a success here, whatever its envelope says. The code of a failure is the HTTP
// status, or 0 when no answer came.
using APISuccess = Callback<const std::shared_ptr<APIResultBase>&>;
using APIFailure = Callback<int64_t, const std::string&>;

// A string's own text, nothing for null, and the compact JSON of anything else.
std::string JsonText(const Json& value);
// Throws JsonError for a text that is anything else.
Json ParseJsonObject(std::string_view text);
