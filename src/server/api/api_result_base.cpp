#include "server/api/api_result_base.h"

#include <cxxabi.h>

#include "data/save/data_utils.h"
#include "foundation/time/date_time_utils.h"

namespace {

std::unordered_map<std::string, APIResultBase::Factory>& Registry() {
    static std::unordered_map<std::string, APIResultBase::Factory> registry;
    return registry;
}

constexpr std::string_view kWholeData = "(data)";
constexpr std::string_view kWholeDataIfAny = "(data if any)";
constexpr std::string_view kForgivenData = "(data, forgiven)";
constexpr std::string_view kForgivenDataIfAny = "(data if any, forgiven)";

// The marked kinds are copies of the plain types' descriptions, told apart by their addresses, so that whatever else
// walks the fields (writing, comparing) sees a plain text or time.
const TypeInfo& JsonTextType() {
    static const TypeInfo type = TypeOf<std::string>();
    return type;
}

const TypeInfo& ServerTimeType() {
    static const TypeInfo type = TypeOf<DateTime>();
    return type;
}

bool IsList(const TypeInfo& type) {
    return type.kind == TypeInfo::Kind::List ||
           (type.kind == TypeInfo::Kind::Nullable && type.element().kind == TypeInfo::Kind::List);
}

void ReadMember(const Json& member, const Field& field) {
    if (field.type == &JsonTextType()) {
        *static_cast<std::string*>(field.address) = JsonText(member);
    } else if (field.type == &ServerTimeType()) {
        DateTimeUtils::TryParseExact(JsonText(member), *static_cast<DateTime*>(field.address));
    } else {
        ReadField(member, field);
    }
}

std::string ResultName(const APIResultBase& result) {
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(typeid(result).name(), nullptr, nullptr, nullptr), &std::free);
    return name ? name.get() : typeid(result).name();
}

}  // namespace

Field WholeData(Field field) {
    return Named(kWholeData, field);
}

Field WholeDataIfAny(Field field) {
    return Named(kWholeDataIfAny, field);
}

Field Forgiven(Field whole) {
    if (whole.name == kWholeData) return Named(kForgivenData, whole);
    if (whole.name == kWholeDataIfAny) return Named(kForgivenDataIfAny, whole);
    throw Error("Only a field of the whole data can be forgiven");
}

Field AsText(std::string& field) {
    return {&field, JsonTextType()};
}

Field ServerTime(DateTime& field) {
    return {&field, ServerTimeType()};
}

std::string JsonText(const Json& value) {
    if (value.IsNull()) return {};
    return value.IsString() ? value.AsString() : value.Write();
}

Json ParseJsonObject(std::string_view text) {
    Json json = Json::Parse(text);
    if (!json.IsObject()) throw JsonError("Expected a JSON object");
    return json;
}

void APIResultBase::Register(std::string protocol, Factory factory) {
    Registry()[std::move(protocol)] = factory;
}

std::vector<std::string> APIResultBase::Registered() {
    std::vector<std::string> protocols;
    for (const auto& [protocol, factory] : Registry()) protocols.push_back(protocol);
    return protocols;
}

std::shared_ptr<APIResultBase> APIResultBase::_Parse(std::string_view json, const std::string& protocol) {
    const auto entry = Registry().find(protocol);
    return entry != Registry().end() ? entry->second(json) : ParseAs<APIResultBase>(json);
}

APIResultBase& APIResultBase::Parse(std::string_view json) {
    const auto attempt = [this](const auto& read) {
        try {
            read();
        } catch (const std::exception& error) {
            MarkDamaged(typeid(*this).name(), error);
        }
    };
    Json reply;
    attempt([&] {
        reply = ParseJsonObject(json);
        ReadEnvelope(reply);
    });
    if (reply.IsObject()) attempt([&] { ReadFields(reply); });
    return *this;
}

void APIResultBase::MarkDamaged(std::string_view typeName, const std::exception& error) {
    damaged = true;
    DataUtils::LogException(typeName, error);
}

void APIResultBase::ReadFields(const Json& reply) {
    FieldList fields;
    ListDataFields(fields);
    for (const Field& field : fields.fields) {
        const bool ifAny = field.name == kWholeDataIfAny || field.name == kForgivenDataIfAny;
        const bool forgiven = field.name == kForgivenData || field.name == kForgivenDataIfAny;
        if (field.name != kWholeData && !ifAny && !forgiven) {
            if (!dataResponse) continue;
            const Json& member = std::as_const(*dataResponse)[field.name];
            if (!member.IsNull()) ReadMember(member, field);
            continue;
        }
        const std::optional<Json>& whole = IsList(*field.type) ? dataJArray : dataResponse;
        if (!whole || (ifAny && whole->Size() == 0)) continue;
        try {
            ReadMember(*whole, field);
        } catch (...) {
            field.type->clear(field.address);
            if (!forgiven) throw;
            try {
                throw;
            } catch (const std::exception& error) {
                DataUtils::LogException(ResultName(*this), error);
            }
        }
    }
    AfterFields(reply);
}

void APIResultBase::ReadEnvelope(const Json& reply) {
    status = JsonText(reply["status"]);
    data = JsonText(reply["data"]);
    if (data.starts_with('{')) {
        dataResponse = Json::Parse(data);
    } else if (!data.empty()) {
        Json list = Json::Parse(data);
        if (!list.IsArray()) throw JsonError("\"data\" is neither an object nor an array");
        dataJArray = std::move(list);
    }
    msg = JsonText(reply["msg"]);

    const Json& params = reply["msg_params"];
    if (params.IsNull()) return;
    try {
        if (params.IsObject() || params.IsArray()) throw JsonError("\"msg_params\" is not a text");
        msg_params = JsonText(params);
        if (dataResponse) msg_params_dict = ParseJson<std::map<std::string, std::string>>(msg_params);
    } catch (const JsonError& error) {
        Log::Info(Format("APIResultBase Parse {}", error.what()));
    }
}
