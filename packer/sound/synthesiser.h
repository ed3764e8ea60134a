#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace sound {

/// Raised whenever the same source starts to give other output, so that cached clips are made again.
inline constexpr int kSynthesiserVersion = 1;

/// One finished sound, ready to be stored in a bundle under its name.
struct PackedClip {
    std::string name;
    std::string bytes;  ///< An Ogg Vorbis file.
};

/// A source that cannot be read, or that describes a silent or clipping sound.
class SourceError : public std::runtime_error {
public:
    SourceError(int line, const std::string& message) : std::runtime_error(message), line(line) {}

    int line;
};

/// Makes every clip of one `.sound` file (see docs/sound.md); a file holds any number of them.
/// The result depends on the text alone, and several threads may call this at once. Throws SourceError.
std::vector<PackedClip> Synthesise(std::string_view source);

}  // namespace sound
