#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/text_style.h"

namespace engine {

class Font;
struct TextSpan;

/// The box that a text is set in. A side of 0 or less does not confine it.
struct TextFrame {
    Vec2 size;
    TextAlign align = TextAlign::Center;
    bool wrap = true;
    float lineSpacing = 1;
    /// How far best fit may shrink the text; 1 forbids it.
    float minScale = 1;
    /// The room that outlines need on each side of a line.
    float margin = 0;

    bool operator==(const TextFrame&) const = default;
};

/// A text as glyphs, shaped once and then set in a frame as often as that changes.
class TextLayout {
public:
    enum class Kind : std::uint8_t { Letter, Space, LineFeed };

    struct Glyph {
        Font* font = nullptr;
        std::uint32_t id = 0;
        std::uint32_t byte = 0;
        float size = 0;
        float advance = 0;
        Vec2 offset;
        std::optional<Color> color;
        Kind kind = Kind::Letter;
        bool mayBreakAfter = false;
        /// Where Arrange put its pen, from the frame's bottom left corner.
        Vec2 pen;
    };

    struct Line {
        std::size_t begin = 0;
        std::size_t end = 0;
        /// Without the spaces at its end, and before scaling.
        float width = 0;
        float fontSize = 0;
        /// Where Arrange began it, on the baseline.
        Vec2 start;
    };

    void Shape(std::string_view text, float fontSize, FontWeight weight, bool richText);
    /// The size of the lines at the full font size, wrapped as in this frame.
    Vec2 Measure(const TextFrame& frame) const;
    void Arrange(const TextFrame& frame);

    const std::vector<Glyph>& Glyphs() const { return glyphs_; }
    const std::vector<Line>& Lines() const { return lines_; }
    /// What best fit multiplied all sizes by.
    float Scale() const { return scale_; }
    Vec2 Corner() const { return corner_; }
    Vec2 Size() const { return size_; }
    bool Overflows() const { return overflows_; }

    Vec2 CaretPosition(std::size_t byte) const;
    std::size_t CaretAt(Vec2 point) const;

private:
    struct Setting {
        std::vector<Line> lines;
        Vec2 size;
        bool splitsWord = false;
    };

    void ShapeSpan(std::string_view text, const TextSpan& span, FontWeight weight);
    void ShapeRun(std::string_view text, const TextSpan& run, Font& font);
    Line NextLine(std::size_t begin, float maxWidth, bool& splitsWord) const;
    Setting Set(const TextFrame& frame, float scale) const;
    float BestScale(const TextFrame& frame) const;

    std::vector<Glyph> glyphs_;
    std::size_t byteCount_ = 0;
    float fontSize_ = 0;

    std::vector<Line> lines_;
    float scale_ = 1;
    Vec2 corner_;
    Vec2 size_;
    bool overflows_ = false;
};

}  // namespace engine
