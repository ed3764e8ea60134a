/*
 * Carries values between Json and C++ fields, guided by the TypeInfo that comes with each field's
 * address. ReadField and WriteField switch on the kind of type and handle scalars themselves;
 * records, lists, maps and nullables go to helpers or to the type's own functions, and come back
 * to the same two for each part. Reading works in place, so when a wrong type throws halfway, the
 * fields read before it keep their new values.
 */
#include <strings.h>

#include <utility>

#include "engine/core/json.h"

namespace engine {
namespace {

using Kind = TypeInfo::Kind;

// The cast is unchecked: the caller must have matched the type's kind to T first.
template <class T>
T& ValueOf(const Field& field) {
    return *static_cast<T*>(field.address);
}

// Only an enumeration takes text as a name; for a plain integer the text "12" is read as 12.
// Whether the number fits the field is left to the caller.
std::int64_t ReadInteger(const Json& json, const TypeInfo& type) {
    if (!type.enumSource || !json.IsString()) return json.AsLong();
    if (const std::optional<int> value = detail::EnumValue(type.enumSource, json.AsString())) return *value;
    throw JsonError(Format("'{}' is none of {}", json.AsString(), type.enumSource));
}

const Field* FindMember(const FieldList& list, const std::string& name) {
    // An exact match anywhere in the list goes before a looser one, so fields that differ only in
    // case can both be reached.
    if (const Field* exact = list.Find(name)) return exact;
    for (const Field& field : list.fields) {
        if (field.name.size() == name.size() && strncasecmp(field.name.data(), name.data(), name.size()) == 0) {
            return &field;
        }
    }
    return nullptr;
}

void ReadRecord(const Json& json, const Field& record, LinkResolver* links) {
    if (!json.IsObject()) throw JsonError("Expected an object");
    FieldList list;
    record.type->listFields(record.address, list);
    // Goes by the members of the JSON, not by the fields, so a field that is not named is not
    // touched, and the last of two duplicates stands.
    for (const auto& [name, value] : json.Members()) {
        try {
            if (const Field* field = FindMember(list, name)) ReadField(value, *field, links);
        } catch (const Error& error) {
            // Each level puts its own name in front, so a bad price inside shop reads "shop:
            // price: Expected a number, found true".
            throw JsonError(Format("{}: {}", name, error.what()));
        }
    }
}

void ReadList(const Json& json, const Field& list, LinkResolver* links) {
    if (!json.IsArray()) throw JsonError("Expected an array");
    // Comes after the check, so a wrong type leaves the old list whole; otherwise the items
    // replace it and are not added to it.
    list.type->clear(list.address);
    for (const Json& item : json.Items()) {
        // Each slot is made and filled before the next is made, so no address is held across an
        // insertion.
        ReadField(item, {list.type->insert(list.address, nullptr), list.type->element()}, links);
    }
}

void ReadMap(const Json& json, const Field& map, LinkResolver* links) {
    if (!json.IsObject()) throw JsonError("Expected an object");
    const TypeInfo& type = *map.type;
    type.clear(map.address);
    for (const auto& [name, value] : json.Members()) {
        const bool keyedByText = type.key().kind == Kind::String;
        const std::int64_t number = keyedByText ? 0 : ReadInteger(name, type.key());
        // The type takes a text key as a std::string and any other as a 64-bit integer, so a map
        // keyed by numbers gets 12 for the name "12".
        const void* key = keyedByText ? static_cast<const void*>(&name) : &number;
        ReadField(value, {type.insert(map.address, key), type.element()}, links);
    }
}

// An int keeps its width, so that it reads as an int and not as a long.
Json WriteInteger(const Field& field) {
    const std::int64_t value = field.type->getInteger(field.address);
    const bool narrow = field.type->kind == Kind::Integer && field.type->size == sizeof(int);
    // Size alone is not enough: an unsigned 32-bit field may hold 4000000000, which no int can,
    // and then it stays 64-bit.
    if (narrow && std::in_range<int>(value)) return static_cast<int>(value);
    return value;
}

Json WriteRecord(const Field& record) {
    FieldList list;
    record.type->listFields(record.address, list);
    Json object = Json::MakeObject();
    for (const Field& field : list.fields) {
        Json value = WriteField(field);
        // An optional field that comes out null is left out; any other is written as null, which
        // clears the field when read back.
        if (!value.IsNull() || !field.optional) object[field.name] = std::move(value);
    }
    return object;
}

Json WriteContainer(const Field& container) {
    // The type's `each` takes a plain function and a context pointer, so what the callback needs
    // travels in this struct.
    struct Writer {
        const Field& container;
        Json result;
    };
    const Kind kind = container.type->kind;
    // A nullable starts as null and stays so unless `each` visits a value.
    Writer writer{container, kind == Kind::List ? Json::MakeArray() : kind == Kind::Map ? Json::MakeObject() : Json()};
    const auto write = [](void* context, const void* key, void* address) {
        auto& [container, result] = *static_cast<Writer*>(context);
        Field element(address, container.type->element());
        // The choice of names over numbers reaches down to the elements, at any depth of nesting.
        element.enumByName = container.enumByName;
        if (key) {
            // JSON names are text, so a key is written as a value first and then turned into text:
            // 12 gives "12", and an enumeration gives its name, the form that ReadInteger looks
            // up.
            result[WriteField(ByName({const_cast<void*>(key), container.type->key()})).AsString()] =
                WriteField(element);
        } else if (container.type->kind == Kind::List) {
            result.Append(WriteField(element));
        } else {
            result = WriteField(element);
        }
    };
    container.type->each(container.address, write, &writer);
    // The result is a member of a local, which a plain return would copy.
    return std::move(writer.result);
}

}  // namespace

void ReadField(const Json& json, Field field, LinkResolver* links) {
    const TypeInfo& type = *field.type;
    // Comes before the kinds, so null clears whatever the field is, and none of the cases below
    // has to deal with it.
    if (json.IsNull()) return type.clear(field.address);
    switch (type.kind) {
        case Kind::Bool:
            ValueOf<bool>(field) = json.AsBool();
            return;
        case Kind::Float:
            ValueOf<float>(field) = json.AsFloat();
            return;
        case Kind::Double:
            ValueOf<double>(field) = json.AsDouble();
            return;
        case Kind::String:
            ValueOf<std::string>(field) = json.AsString();
            return;
        case Kind::Json:
            ValueOf<Json>(field) = json;
            return;
        case Kind::Integer:
        case Kind::Enum:
            if (!type.setInteger(field.address, ReadInteger(json, type))) throw JsonError("The number is out of range");
            return;
        case Kind::Text:
            return type.fromText(field.address, json.AsString());
        case Kind::Record:
            // A record whose type reads text may be given as a string; without that, a string is
            // refused by ReadRecord.
            if (json.IsString() && type.fromText) return type.fromText(field.address, json.AsString());
            return ReadRecord(json, field, links);
        case Kind::List:
            return ReadList(json, field, links);
        case Kind::Map:
            return ReadMap(json, field, links);
        case Kind::Nullable:
            // Makes the inner value first and then reads into it.
            return ReadField(json, {type.insert(field.address, nullptr), type.element()}, links);
        case Kind::Link:
            if (!links) throw JsonError("Only a template can name a node");
            return links->Resolve(json.AsString(), field);
    }
}

Json WriteField(Field field) {
    const TypeInfo& type = *field.type;
    switch (type.kind) {
        case Kind::Bool:
            return ValueOf<bool>(field);
        case Kind::Float:
            return ValueOf<float>(field);
        case Kind::Double:
            return ValueOf<double>(field);
        case Kind::String:
            return ValueOf<std::string>(field);
        case Kind::Json:
            return ValueOf<Json>(field);
        case Kind::Integer:
        case Kind::Enum:
            // An enumeration goes out by name only when the field asks for it; ReadInteger takes
            // either form.
            if (!field.enumByName || !type.enumSource) return WriteInteger(field);
            return detail::EnumName(type.enumSource, static_cast<int>(type.getInteger(field.address)));
        case Kind::Text:
            return type.toText(field.address);
        case Kind::Record:
            return WriteRecord(field);
        case Kind::List:
        case Kind::Map:
        case Kind::Nullable:
            return WriteContainer(field);
        case Kind::Link:
            // A link has no written form and comes out as null.
            break;
    }
    return {};
}

}  // namespace engine
