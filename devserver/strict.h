#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/json.h"

namespace devserver {

/// A request that the rules refuse. The endpoint answers it with status 1, this message and data, and none of its
/// changes are kept.
class Refusal : public std::runtime_error {
public:
    explicit Refusal(const std::string& message, engine::Json data = engine::Json::MakeObject())
        : std::runtime_error(message), data(std::move(data)) {}

    engine::Json data;
};

/// JSON as a player sends it: a number that no double holds, such as 1e999, is refused rather than kept as text.
engine::Json ParseStrictJson(std::string_view text);
/// A whole decimal number that fits 32 bits, or a refusal naming the field.
int ParseInt(std::string_view text, std::string_view field);
/// Text that a player typed, as others will see it: control characters gone, at most so many characters.
std::string CleanText(std::string_view text, size_t maxCharacters);

}  // namespace devserver
