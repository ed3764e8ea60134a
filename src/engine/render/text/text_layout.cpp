/*
 * Turns text into positioned glyphs and answers where a caret goes. Shape cuts the text into runs
 * of one font and style and stores their glyphs at full size. Arrange then looks for a scale that
 * fits the frame, breaks the glyphs into lines and gives each glyph its pen position, with y
 * growing upwards. The caret methods read those lines and positions, so Shape and then Arrange
 * must have run before them. Measure needs just the glyphs and changes nothing.
 */
#include "engine/render/text/text_layout.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/render/text/font.h"
#include "engine/render/text/rich_text.h"

namespace engine {
namespace {

// In ems. Capitals and digits sit in the middle of a line, so that a centred label looks centred.
constexpr float kLineHeight = 1.15f;
constexpr float kAscent = 0.93f;
// The middle of a line above its baseline: 0.93 - 0.575 = 0.355 ems.
constexpr float kCaretMiddle = kAscent - kLineHeight / 2;

constexpr float kTolerance = 0.05f;
// Each step halves the range, so from 0.5..1 the result is within 0.004 of the limit.
constexpr int kBestFitSteps = 7;
// A label may lose this much of its size to keep a word whole; a longer word is split instead.
constexpr float kSmallestScaleForWholeWords = 0.5f;

char32_t NextCharacter(std::string_view text, std::size_t& at) {
    UChar32 character = 0;
    // Moves `at` past the character. Malformed bytes yield U+FFFD and still move it on, so loops
    // over a text come to an end.
    U8_NEXT_OR_FFFD(reinterpret_cast<const std::uint8_t*>(text.data()), at, text.size(), character);
    return char32_t(character);
}

bool AllowsBreakAfter(char32_t character) {
    const int rule = u_getIntPropertyValue(UChar32(character), UCHAR_LINE_BREAK);
    return rule == U_LB_SPACE || rule == U_LB_HYPHEN || rule == U_LB_BREAK_AFTER || rule == U_LB_IDEOGRAPHIC ||
           rule == U_LB_ZWSPACE;
}

/// French sets a space before these, and they must not begin a line.
bool ClingsToWordBefore(char c) {
    return c == '!' || c == '?' || c == ':' || c == ';' || c == '%';
}

bool Fits(Vec2 size, Vec2 frame) {
    // A frame side of 0 or less sets no limit.
    return (frame.x <= 0 || size.x <= frame.x + kTolerance) && (frame.y <= 0 || size.y <= frame.y + kTolerance);
}

}  // namespace

void TextLayout::Shape(std::string_view text, float fontSize, FontWeight weight, bool richText) {
    glyphs_.clear();
    byteCount_ = text.size();
    fontSize_ = fontSize;
    if (!richText) return ShapeSpan(text, {0, text.size(), std::nullopt, std::nullopt, false}, weight);
    for (const TextSpan& span : ParseRichText(text)) ShapeSpan(text, span, span.bold ? FontWeight::ExtraBold : weight);
}

void TextLayout::ShapeSpan(std::string_view text, const TextSpan& span, FontWeight weight) {
    TextSpan run = span;
    Font* runFont = nullptr;
    for (std::size_t at = span.begin; at < span.end;) {
        // The run's end is set before `at` moves on, so the character that changes the font starts
        // the next run. With a three-byte fallback character between two letters, the runs are
        // bytes 0 to 1, 1 to 4 and 4 to 5.
        run.end = at;
        Font* font = &Font::For(NextCharacter(text, at), weight);
        if (runFont && font != runFont) {
            ShapeRun(text, run, *runFont);
            run.begin = run.end;
        }
        runFont = font;
    }
    run.end = span.end;
    if (runFont) ShapeRun(text, run, *runFont);
}

void TextLayout::ShapeRun(std::string_view text, const TextSpan& run, Font& font) {
    const float size = run.size.value_or(fontSize_);
    for (const ShapedGlyph& shaped : font.Shape(text, run.begin, run.end)) {
        std::size_t next = shaped.byte;
        const char32_t character = NextCharacter(text, next);
        Glyph& glyph = glyphs_.emplace_back();
        glyph.font = &font;
        glyph.id = shaped.id;
        glyph.byte = shaped.byte;
        glyph.size = size;
        // Line ends take no width, whatever glyph the font gives them.
        glyph.advance = character == '\n' || character == '\r' ? 0 : shaped.advance * size;
        glyph.offset = shaped.offset * size;
        glyph.color = run.color;
        glyph.kind = character == '\n' ? Kind::LineFeed : character <= ' ' ? Kind::Space : Kind::Letter;
        // Keeps "Oui !" together by refusing the break after its space.
        glyph.mayBreakAfter = AllowsBreakAfter(character) && !(next < text.size() && ClingsToWordBefore(text[next]));
    }
}

TextLayout::Line TextLayout::NextLine(std::size_t begin, float maxWidth, bool& splitsWord) const {
    Line line{begin, begin, 0, 0, {}};
    std::optional<Line> atLastBreak;
    float pen = 0;
    while (line.end < glyphs_.size()) {
        const Glyph& glyph = glyphs_[line.end];
        pen += glyph.advance;
        if (glyph.kind == Kind::Letter) {
            // A line takes at least one letter however narrow the frame is, or Set would never get
            // to the end. Glyphs without advance, such as combining marks, stay with the letter
            // before them.
            if (pen > maxWidth && line.width > 0 && glyph.advance > 0) {
                splitsWord = splitsWord || !atLastBreak;
                // At a width of 5 with glyphs 1 wide, "aa bbb" overflows on its last letter and
                // goes back to the break after the space: three glyphs, width 2. Spaces at the end
                // of a line add nothing to its width.
                return atLastBreak.value_or(line);
            }
            line.width = pen;
        }
        line.fontSize = std::max(line.fontSize, glyph.size);
        ++line.end;
        if (glyph.kind == Kind::LineFeed) break;
        // Spaces ahead of the first letter offer no break, so they do not end up on a line of
        // their own.
        if (glyph.mayBreakAfter && line.width > 0) atLastBreak = line;
    }
    return line;
}

TextLayout::Setting TextLayout::Set(const TextFrame& frame, float scale) const {
    // Glyphs are stored unscaled, so the frame is divided by the scale instead: 200 wide at scale
    // 0.5 with a margin of 4 leaves about 392. Half the tolerance goes in here, so that rounding
    // does not make a line that was accepted fail the full tolerance in Fits.
    const float maxWidth = frame.wrap && frame.size.x > 0 ? (frame.size.x + kTolerance / 2) / scale - 2 * frame.margin
                                                          : std::numeric_limits<float>::infinity();
    Setting setting;
    for (std::size_t begin = 0; begin < glyphs_.size(); begin = setting.lines.back().end) {
        setting.lines.push_back(NextLine(begin, maxWidth, setting.splitsWord));
    }
    // An empty text, or one that ends in a line feed, gets an empty last line where the caret can
    // stand. There is thus at least one line in any setting.
    if (glyphs_.empty() || glyphs_.back().kind == Kind::LineFeed) {
        setting.lines.push_back({glyphs_.size(), glyphs_.size(), 0, fontSize_, {}});
    }
    for (const Line& line : setting.lines) {
        // Line spacing stretches the step to the next line, which the last one does not have.
        const float spacing = &line == &setting.lines.back() ? 1 : frame.lineSpacing;
        if (line.width > 0) setting.size.x = std::max(setting.size.x, (line.width + 2 * frame.margin) * scale);
        setting.size.y += line.fontSize * kLineHeight * spacing * scale;
    }
    return setting;
}

Vec2 TextLayout::Measure(const TextFrame& frame) const {
    return Set(frame, 1).size;
}

float TextLayout::BestScale(const TextFrame& frame) const {
    const auto fits = [&](float scale, bool wholeWords) {
        const Setting setting = Set(frame, scale);
        return Fits(setting.size, frame.size) && !(wholeWords && setting.splitsWord);
    };
    if (frame.minScale >= 1 || fits(1, true)) return 1;

    // With a minScale of 0.3, whole words are tried down to 0.5. If they do not fit even there,
    // words may split: at full size if that fits, otherwise at a scale between 0.3 and 1.
    const float wholeWordsScale = std::max(frame.minScale, kSmallestScaleForWholeWords);
    const bool wholeWords = fits(wholeWordsScale, true);
    if (!wholeWords && fits(1, false)) return 1;
    float low = wholeWords ? wholeWordsScale : frame.minScale;
    float high = 1;
    for (int step = 0; step < kBestFitSteps; ++step) {
        const float middle = (low + high) / 2;
        (fits(middle, wholeWords) ? low : high) = middle;
    }
    // The lower bound is the last scale found to fit. If none did, it is minScale itself, and
    // Arrange reports the overflow.
    return low;
}

void TextLayout::Arrange(const TextFrame& frame) {
    scale_ = BestScale(frame);
    Setting setting = Set(frame, scale_);
    lines_ = std::move(setting.lines);
    size_ = setting.size;
    overflows_ = !glyphs_.empty() && !Fits(size_, frame.size);

    // Alignments count in rows of three from the top left: 0 gives across 0 and up 1, while 4
    // gives 0.5 for both, the centre.
    const float across = float(int(frame.align) % 3) / 2;
    const float up = 1 - float(int(frame.align) / 3) / 2;
    corner_ = {(frame.size.x - size_.x) * across, (frame.size.y - size_.y) * up};

    float top = corner_.y + size_.y;
    for (Line& line : lines_) {
        // Measured for each line, so that short lines are aligned on their own and not as one
        // block.
        const float slack = frame.size.x - (line.width + 2 * frame.margin) * scale_;
        line.start = {slack * across + frame.margin * scale_, top - line.fontSize * kAscent * scale_};
        Vec2 pen = line.start;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            glyphs_[i].pen = pen;
            pen.x += glyphs_[i].advance * scale_;
        }
        top -= line.fontSize * kLineHeight * frame.lineSpacing * scale_;
    }
}

Vec2 TextLayout::CaretPosition(std::size_t byte) const {
    const Vec2 raise{0, fontSize_ * kCaretMiddle * scale_};
    for (const Glyph& glyph : glyphs_) {
        // A byte inside a character gives the place of the next glyph.
        if (glyph.byte >= byte) return glyph.pen + raise;
    }
    // Past the last glyph: the start of the empty last line, or else the far side of that glyph.
    if (lines_.back().begin == lines_.back().end) return lines_.back().start + raise;
    return glyphs_.back().pen + Vec2{glyphs_.back().advance * scale_, 0} + raise;
}

std::size_t TextLayout::CaretAt(Vec2 point) const {
    const Line& line = *std::ranges::min_element(lines_, {}, [&](const Line& candidate) {
        return std::abs(candidate.start.y + candidate.fontSize * kCaretMiddle * scale_ - point.y);
    });
    for (std::size_t i = line.begin; i < line.end; ++i) {
        // The left half of a glyph puts the caret before it, the right half after it.
        if (point.x < glyphs_[i].pen.x + glyphs_[i].advance * scale_ / 2) return glyphs_[i].byte;
    }
    // Beyond the end of an earlier line the caret goes before its last glyph, usually the space or
    // line feed that ended it, as the byte after that belongs to the next line. To the right of
    // "ab" in "ab\ncd" this gives 2.
    return &line == &lines_.back() ? byteCount_ : glyphs_[line.end - 1].byte;
}

}  // namespace engine
