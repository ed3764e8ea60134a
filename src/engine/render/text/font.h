#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/text/glyph_atlas.h"
#include "engine/render/text_style.h"

struct FT_FaceRec_;
struct hb_font_t;

namespace engine {

/// A glyph as the shaper placed it. Lengths are in ems.
struct ShapedGlyph {
    std::uint32_t id = 0;
    /// The first byte of the characters that it stands for.
    std::uint32_t byte = 0;
    float advance = 0;
    Vec2 offset;
};

/// One typeface: it shapes text, and draws each glyph into the atlas when that is first shown.
class Font {
public:
    /// The game's face of that weight, or the first fallback that has the character.
    static Font& For(char32_t character, FontWeight weight);
    /// Draws one more of the common characters ahead of its first use. Called in each frame from launch, it spares the
    /// first windows a stutter.
    static void WarmUp();

    /// Throws AssetError when the bytes are no font.
    explicit Font(std::string file);
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    ~Font();

    bool Has(char32_t character) const;
    /// Shapes the bytes from `begin` up to `end`; the glyphs come from left to right.
    std::vector<ShapedGlyph> Shape(std::string_view text, std::size_t begin, std::size_t end) const;
    const GlyphImage& ImageOf(std::uint32_t glyph);

private:
    std::string file_;
    FT_FaceRec_* face_ = nullptr;
    hb_font_t* shaper_ = nullptr;
    std::unordered_map<std::uint32_t, GlyphImage> images_;
};

}  // namespace engine
