/*
 * Holds a JSON value, converts its scalars on request and writes it out as text. The kind says
 * which field counts: booleans share `integer_` with whole numbers, and the fields of other kinds
 * stay empty, which the conversions rely on when they try `text_` last and throw if it does not
 * parse. Writing walks the tree recursively and appends to one string. Objects are plain lists of
 * members, searched from the front, so order is kept and lookup takes linear time.
 */
#include "engine/core/json.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace engine {
namespace {

// The whole text must be the number: "12" gives 12, while "12a", " 12", an empty text or a value
// too large for the type gives nothing.
template <class Number>
std::optional<Number> ParseWhole(const std::string& text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

// Quotes at most the first 60 bytes of the value, so that a large document does not flood the
// message.
[[noreturn]] void ThrowWrongType(const Json& value, std::string_view wanted) {
    throw JsonError(Format("Expected {}, found {}", wanted, value.Write().substr(0, 60)));
}

void WriteString(std::string& out, std::string_view text) {
    // The two texts run in parallel: a newline is at index 4 of the first, and index 4 of the
    // second is 'n'. A new escape needs its place in both.
    constexpr std::string_view kEscaped = "\"\\\b\f\n\r\t";
    constexpr std::string_view kLetters = "\"\\bfnrt";
    out += '"';
    for (const char c : text) {
        if (const std::size_t escape = kEscaped.find(c); escape != std::string_view::npos) {
            out += {'\\', kLetters[escape]};
        } else if (static_cast<unsigned char>(c) < 0x20) {
            // The test above is on the unsigned byte, since bytes of UTF-8 from 0x80 up may be
            // negative as char; they pass through unescaped.
            out += Format("\\u{:04x}", static_cast<int>(c));
        } else {
            out += c;
        }
    }
    out += '"';
}

void WriteReal(std::string& out, double value) {
    // JSON has no such numbers; as text they read back.
    if (std::isnan(value)) return WriteString(out, "NaN");
    if (std::isinf(value)) return WriteString(out, value > 0 ? "Infinity" : "-Infinity");
    const std::string text = Format("{}", value);
    out += text;
    // Keeps a whole real apart from an integer: 12 becomes 12.0. A text with an exponent, such as
    // 1e+20, is left alone, as a suffix there would break it.
    if (text.find_first_of(".e") == std::string::npos) out += ".0";
}

// A negative depth writes the compact form.
void WriteValue(std::string& out, const Json& value, int depth) {
    // Compact form stays at -1 all the way down, and startLine then adds commas but no line
    // breaks. Indented, the items of a container at depth 0 stand at level 1, two spaces in.
    const int inner = depth < 0 ? depth : depth + 1;
    const auto startLine = [&](int level, bool afterItem) {
        if (afterItem) out += ',';
        if (level >= 0) out.append("\n").append(2 * level, ' ');
    };
    switch (value.GetKind()) {
        case Json::Kind::Null:
            out += "null";
            return;
        case Json::Kind::Bool:
        case Json::Kind::Integer:
            out += value.AsString();
            return;
        case Json::Kind::Real:
            return WriteReal(out, value.AsDouble());
        case Json::Kind::String:
            return WriteString(out, value.AsString());
        case Json::Kind::Array:
        case Json::Kind::Object:
            break;
    }
    out += value.IsArray() ? '[' : '{';
    for (const Json& item : value.Items()) {
        // The first item is known by its address, so the others get a comma before them.
        startLine(inner, &item != value.Items().data());
        WriteValue(out, item, inner);
    }
    for (const Json::Member& member : value.Members()) {
        startLine(inner, &member != value.Members().data());
        WriteString(out, member.first);
        out += depth < 0 ? ":" : ": ";
        WriteValue(out, member.second, inner);
    }
    // An empty container closes on the same line, as [] or {}.
    if (value.Size() > 0) startLine(depth, false);
    out += value.IsArray() ? ']' : '}';
}

}  // namespace

Json::Json() = default;
Json::Json(std::nullptr_t) {}
Json::Json(bool value) : kind_(Kind::Bool), integer_(value) {}
Json::Json(int value) : kind_(Kind::Integer), width_(Width::Int32), integer_(value) {}
Json::Json(std::int64_t value) : kind_(Kind::Integer), width_(Width::Int64), integer_(value) {}
Json::Json(std::size_t value) : Json(static_cast<std::int64_t>(value)) {}
// By way of its shortest text, so that 0.1f is written as 0.1.
Json::Json(float value) : Json(ParseWhole<double>(Format("{}", value)).value_or(value)) {
    // The constructor for double, which this one goes through, has set the width to Double.
    width_ = Width::Float;
}
Json::Json(double value) : kind_(Kind::Real), width_(Width::Double), real_(value) {}
// Without this overload a literal would turn into a bool, since a pointer converts to bool before
// any class type is tried.
Json::Json(const char* value) : Json(std::string(value)) {}
Json::Json(std::string value) : kind_(Kind::String), text_(std::move(value)) {}
Json::Json(std::string_view value) : Json(std::string(value)) {}
Json::Json(std::initializer_list<Member> members) : kind_(Kind::Object), members_(members) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json::~Json() = default;

// The argument is a complete value of its own before anything here changes, so a value may be
// assigned one of its own members. The old contents go when the argument does.
Json& Json::operator=(Json other) noexcept {
    kind_ = other.kind_;
    width_ = other.width_;
    integer_ = other.integer_;
    real_ = other.real_;
    text_.swap(other.text_);
    items_.swap(other.items_);
    members_.swap(other.members_);
    return *this;
}

// Members compare in order, so the same members in another order are unequal, and so are the
// integer 1 and the real 1.0. The width is left out.
bool Json::operator==(const Json& other) const {
    return kind_ == other.kind_ && integer_ == other.integer_ && real_ == other.real_ && text_ == other.text_ &&
           items_ == other.items_ && members_ == other.members_;
}

Json Json::MakeArray(std::vector<Json> items) {
    Json array;
    array.kind_ = Kind::Array;
    array.items_ = std::move(items);
    return array;
}

Json Json::MakeObject() {
    Json object;
    object.kind_ = Kind::Object;
    return object;
}

std::string Json::Write(bool indented) const {
    std::string out;
    WriteValue(out, *this, indented ? 0 : -1);
    return out;
}

bool Json::AsBool() const {
    if (kind_ == Kind::Bool || kind_ == Kind::Integer) return integer_ != 0;
    if (text_ == "true" || text_ == "True") return true;
    if (text_ == "false" || text_ == "False") return false;
    ThrowWrongType(*this, "true or false");
}

int Json::AsInt() const {
    const std::int64_t value = AsLong();
    // Narrowing must give the same number back: 4294967296 would become 0, so it throws.
    if (value != static_cast<int>(value)) ThrowWrongType(*this, "a 32-bit integer");
    return static_cast<int>(value);
}

std::int64_t Json::AsLong() const {
    if (kind_ == Kind::Integer) return integer_;
    // 12.0 gives 12. 12.5, NaN and the infinities fail here and go on to the empty text, which
    // throws. The bound is strict because two to the 63rd does not fit.
    if (kind_ == Kind::Real && real_ == std::trunc(real_) && std::abs(real_) < 0x1p63) {
        return static_cast<std::int64_t>(real_);
    }
    if (const auto parsed = ParseWhole<std::int64_t>(text_)) return *parsed;
    ThrowWrongType(*this, "an integer");
}

float Json::AsFloat() const {
    return static_cast<float>(AsDouble());
}

double Json::AsDouble() const {
    if (kind_ == Kind::Real) return real_;
    if (kind_ == Kind::Integer) return static_cast<double>(integer_);
    // Also reads back the "NaN" and "Infinity" that WriteReal writes as text.
    if (const auto parsed = ParseWhole<double>(text_)) return *parsed;
    ThrowWrongType(*this, "a number");
}

std::string Json::AsString() const {
    if (kind_ == Kind::String) return text_;
    if (kind_ == Kind::Integer) return std::to_string(integer_);
    // Gives 12.0 as "12"; only WriteReal adds the ".0".
    if (kind_ == Kind::Real) return Format("{}", real_);
    if (kind_ == Kind::Bool) return integer_ ? "true" : "false";
    ThrowWrongType(*this, "text");
}

int Json::Size() const {
    return static_cast<int>(items_.size() + members_.size());
}

// With duplicate names the first one wins. The pointer holds only until the members change.
const Json* Json::Find(std::string_view name) const {
    for (const Member& member : members_) {
        if (member.first == name) return &member.second;
    }
    return nullptr;
}

const Json& Json::operator[](std::string_view name) const {
    // One shared null stands for every absent member, so reads can be chained through members that
    // are not there.
    static const Json kNull;
    const Json* member = Find(name);
    return member ? *member : kNull;
}

Json& Json::operator[](std::string_view name) {
    if (IsNull()) kind_ = Kind::Object;
    if (!IsObject()) ThrowWrongType(*this, "an object");
    if (const Json* member = Find(name)) return const_cast<Json&>(*member);
    // Adding a member may move the others, so a reference from an earlier call must not be used
    // after this one.
    return members_.emplace_back(name, Json()).second;
}

void Json::Append(Json item) {
    if (IsNull()) kind_ = Kind::Array;
    if (!IsArray()) ThrowWrongType(*this, "an array");
    items_.push_back(std::move(item));
}

bool Json::Remove(std::string_view name) {
    const auto member =
        std::find_if(members_.begin(), members_.end(), [&](const Member& m) { return m.first == name; });
    if (member == members_.end()) return false;
    // Takes out the first match only and keeps the order of the rest.
    members_.erase(member);
    return true;
}

}  // namespace engine
