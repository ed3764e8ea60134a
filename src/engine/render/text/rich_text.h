#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// A stretch of a text's bytes, with no tag inside, and what the tags around it say.
struct TextSpan {
    std::size_t begin = 0;
    std::size_t end = 0;
    std::optional<Color> color;
    std::optional<float> size;
    bool bold = false;
};

/// Cuts a text at its tags. Whatever is not a tag that we know stays in the text.
std::vector<TextSpan> ParseRichText(std::string_view text);

}  // namespace engine
