#include "server/api/api_base.h"

#include "platform/device.h"
#include "server/login/data_login_utils.h"

namespace {

void AddValue(HttpForm& form, std::string_view name, const Field& field) {
    using Kind = TypeInfo::Kind;
    const TypeInfo& type = *field.type;
    switch (type.kind) {
        case Kind::Bool:
            return form.Add(name, *static_cast<const bool*>(field.address) ? "1" : "0");
        case Kind::Integer:
        case Kind::Enum:
            return form.Add(name, type.getInteger(field.address));
        case Kind::String:
            return form.Add(name, *static_cast<const std::string*>(field.address));
        case Kind::Nullable: {
            struct Context {
                HttpForm& form;
                std::string_view name;
                const TypeInfo& element;
            } context{form, name, type.element()};
            const auto add = [](void* place, const void*, void* address) {
                const auto& [form, name, element] = *static_cast<Context*>(place);
                AddValue(form, name, Field(address, element));
            };
            return type.each(field.address, add, &context);
        }
        default:
            throw Error(Format("The form field '{}' is not a number, bool or text", name));
    }
}

}  // namespace

APIBase::APIBase(std::string protocol, APIForm form) : protocol_(std::move(protocol)), form_(form) {
    if (form_.device) {
        AddField("device_id", DataLoginUtils::GetDeviceID());
        AddField("app_ver", platform::Device::Get().Info().appVersion);
    }
    if (!form_.userLast) AddUser();
}

void APIBase::AddFields(const FieldList& fields) {
    for (const Field& field : fields.fields) AddValue(data, field.name, field);
    if (form_.userLast) AddUser();
}

void APIBase::AddUser() {
    if (form_.user == APIUser::None) return;
    AddField("user_id", DataLoginUtils::SyncUserId());
    if (form_.user == APIUser::Id) return;
    AddField("username",
             form_.user == APIUser::Stored ? DataLoginUtils::SyncUserName() : DataLoginUtils::GetUserName());
    AddField("login_type", DataLoginUtils::SyncLoginType());
}

void APIBase::SetTimeStart() {
    time_start = static_cast<float>(Clock::RealTime());
}

float APIBase::GetTimeElapsed() const {
    return static_cast<float>(Clock::RealTime()) - time_start;
}
