#include "devserver/strict.h"

#include <cmath>

#include "engine/core/strings.h"

namespace devserver {
namespace {

using namespace engine;

void RequireFinite(const Json& value) {
    if (value.GetKind() == Json::Kind::Real && !std::isfinite(value.AsDouble())) {
        throw JsonError("a number out of range");
    }
    if (value.IsArray()) {
        for (const Json& item : value.Items()) RequireFinite(item);
    }
    if (value.IsObject()) {
        for (const auto& [name, member] : value.Members()) RequireFinite(member);
    }
}

}  // namespace

Json ParseStrictJson(std::string_view text) {
    Json json = Json::Parse(text);
    RequireFinite(json);
    return json;
}

int ParseInt(std::string_view text, std::string_view field) {
    // Only digits and a sign: no blanks, no plus, no exponent.
    const bool plain = !text.empty() && text.find_first_not_of("-0123456789") == std::string_view::npos;
    const std::optional<int> value = plain ? Strings::TryParseInt(text) : std::nullopt;
    if (!value) throw Refusal(Format("{} is not a number", field));
    return *value;
}

std::string CleanText(std::string_view text, size_t maxCharacters) {
    std::string clean;
    size_t characters = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x20 || byte == 0x7f) continue;
        // The second block of control characters, U+0080 to U+009F, is two bytes in UTF-8.
        if (byte == 0xc2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) < 0xa0 &&
            static_cast<unsigned char>(text[i + 1]) >= 0x80) {
            ++i;
            continue;
        }
        // A character starts at every byte that is not a continuation byte.
        if ((byte & 0xc0) != 0x80 && ++characters > maxCharacters) break;
        clean += text[i];
    }
    return clean;
}

}  // namespace devserver
