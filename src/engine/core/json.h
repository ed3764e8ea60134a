#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/reflect.h"

namespace engine {

class JsonError : public Error {
public:
    using Error::Error;
};

// Any JSON value; objects keep their members' order.
//     Json data = {{"level", 3}, {"won", true}};      data["coins"] = 120;      data["level"].AsInt();
class Json {
public:
    enum class Kind { Null, Bool, Integer, Real, String, Array, Object };
    // The C++ type a number was made from, for readers that tell an int from a long or a float from a double. Parsed
    // numbers have none. It takes no part in comparing or writing, so files and bodies stay as they were.
    enum class Width : std::uint8_t { None, Int32, Int64, Float, Double };
    using Member = std::pair<std::string, Json>;

    Json();
    Json(std::nullptr_t);
    Json(bool value);
    Json(int value);
    Json(std::int64_t value);
    Json(std::size_t value);
    Json(float value);
    Json(double value);
    Json(const char* value);
    Json(std::string value);
    Json(std::string_view value);
    Json(std::initializer_list<Member> members);
    Json(const Json& other);
    Json(Json&& other) noexcept;
    Json& operator=(Json other) noexcept;
    ~Json();

    static Json MakeArray(std::vector<Json> items = {});
    static Json MakeObject();
    // Throws JsonError, naming the line, for malformed text.
    static Json Parse(std::string_view text);

    // Compact unless indented; whole reals are written with ".0".
    std::string Write(bool indented = false) const;

    Kind GetKind() const { return kind_; }
    Width GetWidth() const { return width_; }
    bool IsNull() const { return kind_ == Kind::Null; }
    bool IsBool() const { return kind_ == Kind::Bool; }
    bool IsNumber() const { return kind_ == Kind::Integer || kind_ == Kind::Real; }
    bool IsString() const { return kind_ == Kind::String; }
    bool IsArray() const { return kind_ == Kind::Array; }
    bool IsObject() const { return kind_ == Kind::Object; }

    // Scalars convert where nothing is lost ("12" and 12.0 read as 12, 12 as "12"); anything else throws JsonError.
    bool AsBool() const;
    int AsInt() const;
    std::int64_t AsLong() const;
    float AsFloat() const;
    double AsDouble() const;
    std::string AsString() const;

    // Empty for any other kind.
    const std::vector<Json>& Items() const { return items_; }
    const std::vector<Member>& Members() const { return members_; }
    int Size() const;

    const Json* Find(std::string_view name) const;
    bool Has(std::string_view name) const { return Find(name) != nullptr; }
    // Reading an absent member gives null. Writing to a null value makes it an object, or an array.
    const Json& operator[](std::string_view name) const;
    Json& operator[](std::string_view name);
    void Append(Json item);
    bool Remove(std::string_view name);

    bool operator==(const Json& other) const;

private:
    friend class JsonBuilder;

    Kind kind_ = Kind::Null;
    Width width_ = Width::None;
    std::int64_t integer_ = 0;
    double real_ = 0;
    std::string text_;
    std::vector<Json> items_;
    std::vector<Member> members_;
};

// Finds the object that a name in a template stands for and stores it in a Ref field.
class LinkResolver {
public:
    virtual void Resolve(std::string_view name, Field field) = 0;

protected:
    ~LinkResolver() = default;
};

// An absent member keeps its value, null clears it, unknown members are ignored, and a wrong type throws JsonError.
// Member names match exactly, or failing that without regard to case. Enumerations read by number or name.
void ReadField(const Json& json, Field field, LinkResolver* links = nullptr);
Json WriteField(Field field);

template <class T>
void FromJson(const Json& json, T& value) {
    ReadField(json, value);
}

template <class T>
T FromJson(const Json& json) {
    T value{};
    ReadField(json, value);
    return value;
}

template <class T>
Json ToJson(const T& value) {
    return WriteField(const_cast<T&>(value));
}

template <class T>
T ParseJson(std::string_view text) {
    return FromJson<T>(Json::Parse(text));
}

template <class T>
std::string WriteJson(const T& value) {
    return ToJson(value).Write();
}

}  // namespace engine
