#include "server/api/api_result_base.h"

#include "data/save/data_utils.h"

namespace {

std::unordered_map<std::string, APIResultBase::Factory>& Registry() {
    static std::unordered_map<std::string, APIResultBase::Factory> registry;
    return registry;
}

constexpr std::string_view kWholeData = "(data)";

bool IsList(const TypeInfo& type) {
    return type.kind == TypeInfo::Kind::List ||
           (type.kind == TypeInfo::Kind::Nullable && type.element().kind == TypeInfo::Kind::List);
}

}  // namespace

Field WholeData(Field field) {
    return Named(kWholeData, field);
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
            damaged = true;
            DataUtils::LogException(typeid(*this).name(), error);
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

void APIResultBase::ReadFields(const Json&) {
    FieldList fields;
    ListDataFields(fields);
    for (const Field& field : fields.fields) {
        if (field.name != kWholeData) {
            if (!dataResponse) continue;
            const Json& member = std::as_const(*dataResponse)[field.name];
            if (!member.IsNull()) ReadField(member, field);
            continue;
        }
        const std::optional<Json>& whole = IsList(*field.type) ? dataJArray : dataResponse;
        if (!whole) continue;
        try {
            ReadField(*whole, field);
        } catch (...) {
            field.type->clear(field.address);
            throw;
        }
    }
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

    if (reply["msg_params"].IsNull()) return;
    try {
        msg_params = reply["msg_params"].AsString();
        if (dataResponse) msg_params_dict = ParseJson<std::map<std::string, std::string>>(msg_params);
    } catch (const JsonError& error) {
        Log::Info(Format("APIResultBase Parse {}", error.what()));
    }
}
