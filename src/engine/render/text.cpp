#include "engine/render/text.h"

#include <algorithm>
#include <optional>

#include "engine/render/painter.h"
#include "engine/render/text/font.h"
#include "engine/render/text/text_layout.h"

namespace engine {
namespace {

/// One pass over the glyphs: the shadow, an outline, or the letters themselves.
struct Coat {
    Vec2 offset;
    float reach = 0;
    Color color;
    bool takesTagColors = false;
};

void DrawCoat(Painter& painter, const TextLayout& layout, Vec2 origin, const Coat& coat) {
    constexpr float kRange = 2 * GlyphAtlas::kSpread;
    const float scale = layout.Scale();
    const float pixelScale = painter.PixelScale();
    for (const TextLayout::Glyph& glyph : layout.Glyphs()) {
        if (glyph.kind != TextLayout::Kind::Letter) continue;
        const GlyphImage& image = glyph.font->ImageOf(glyph.id);
        if (!image.sheet) continue;

        // The edge is moved out by the coat's reach and blended over one pixel, all within the glyph's margin.
        const float em = glyph.size * scale;
        const float texel = em / GlyphAtlas::kEm;
        const float blend = std::min(1 / (texel * pixelScale), float(GlyphAtlas::kSpread));
        const float reach = std::min(coat.reach * scale / texel, GlyphAtlas::kSpread - 1 - blend / 2);
        const float gain = kRange / blend;
        const Painter::Ramp ramp{gain, 0.5f - (0.5f - reach / kRange) * gain};

        // The margin that the coat does not reach would only cost fill.
        const float spare = std::max(GlyphAtlas::kSpread - reach - blend, 0.0f);
        const float uvSpare = spare / float(image.sheet->width);
        const Vec2 inset{spare * texel, spare * texel};
        const Vec2 pen = origin + glyph.pen + (glyph.offset + coat.offset) * scale;
        painter.DrawShape(
            *image.sheet, {pen + image.low * em + inset, pen + image.high * em - inset},
            {image.uv.left + uvSpare, image.uv.top + uvSpare, image.uv.right - uvSpare, image.uv.bottom - uvSpare},
            ramp, coat.takesTagColors ? glyph.color.value_or(coat.color) : coat.color);
    }
}

}  // namespace

/// The layout with what it was made from. Comparing those is what lets the fields be plain ones.
struct Text::Cache {
    TextLayout layout;
    std::string text;
    float fontSize = -1;
    FontWeight weight{};
    bool richText = false;
    std::optional<TextFrame> frame;
    // What Measure gave for the last frame with wrapping and the last without: the fitters ask for both each pass
    // and each frame, and each asking set all the lines anew.
    struct Measured {
        TextFrame frame;
        Vec2 size;
    };
    std::optional<Measured> measured[2];

    Vec2 Measure(const TextFrame& asked) {
        // Only what sets the lines counts: a width that wraps them, the spacing and the margin. Without it the
        // unwrapped width would be set anew for every size that a fitter tries.
        TextFrame key;
        key.wrap = asked.wrap && asked.size.x > 0;
        key.size.x = key.wrap ? asked.size.x : 0;
        key.lineSpacing = asked.lineSpacing;
        key.margin = asked.margin;
        std::optional<Measured>& kept = measured[key.wrap ? 1 : 0];
        if (!kept || kept->frame != key) kept = Measured{key, layout.Measure(key)};
        return kept->size;
    }
};

COMPONENT_FIELDS(Text, text, term, fontSize, weight, align, wrap, bestFit, minFontSize, lineSpacing, richText,
                 outlineWidth, outlineColor, outerOutlineWidth, outerOutlineColor, shadowOffset, shadowColor);

const std::string& Text::GetText() const {
    if (term.empty()) return text;
    if (translatedAt_ != Terms::Revision()) {
        translation_ = Terms::Translate(term, termValues_);
        translatedAt_ = Terms::Revision();
    }
    return translation_;
}

void Text::SetText(std::string value) {
    if (term.empty() && text == value) return;
    text = std::move(value);
    term.clear();
    Node::MarkLayoutChanged();
}

void Text::SetTerm(std::string name, TermValues values) {
    text.clear();
    term = std::move(name);
    termValues_ = std::move(values);
    translatedAt_ = -1;
    Node::MarkLayoutChanged();
}

void Text::SetEdgeColor(Color edge) {
    outlineColor = shadowColor = edge;
}

Rect Text::Box() const {
    const bool sized = node().HasExplicitSize() || node().AnchorMin() != node().AnchorMax();
    return sized ? node().LocalRect() : Rect{};
}

TextFrame Text::Frame() const {
    const float minScale = bestFit && fontSize > 0 ? Clamp(minFontSize / fontSize, 0.01f, 1.0f) : 1;
    return {Box().Size(), align, wrap, lineSpacing, minScale, outlineWidth + outerOutlineWidth};
}

Text::Cache& Text::Shaped() const {
    if (!cache_) cache_ = std::make_shared<Cache>();
    Cache& cache = *cache_;
    const std::string& shown = GetText();
    if (cache.text != shown || cache.fontSize != fontSize || cache.weight != weight || cache.richText != richText) {
        cache.layout.Shape(shown, std::max(fontSize, 1.0f), weight, richText);
        cache.text = shown;
        cache.fontSize = fontSize;
        cache.weight = weight;
        cache.richText = richText;
        cache.frame.reset();
        cache.measured[0].reset();
        cache.measured[1].reset();
        // A change of language or font size reaches the layouts only this way.
        Node::MarkLayoutChanged();
    }
    return cache;
}

const TextLayout& Text::Arranged() const {
    Cache& cache = Shaped();
    if (const TextFrame frame = Frame(); cache.frame != frame) {
        cache.layout.Arrange(frame);
        cache.frame = frame;
    }
    return cache.layout;
}

float Text::PreferredWidth() const {
    TextFrame frame = Frame();
    frame.wrap = false;
    return Shaped().Measure(frame).x;
}

float Text::PreferredHeight() const {
    return Shaped().Measure(Frame()).y;
}
float Text::FittedFontSize() const {
    return fontSize * Arranged().Scale();
}
int Text::LineCount() const {
    return int(Arranged().Lines().size());
}
bool Text::Overflows() const {
    return Arranged().Overflows();
}

Rect Text::TextBounds() const {
    const TextLayout& layout = Arranged();
    const Vec2 corner = Box().min + layout.Corner();
    return {corner, corner + layout.Size()};
}

Vec2 Text::CaretPosition(std::size_t byteOffset) const {
    return Box().min + Arranged().CaretPosition(byteOffset);
}
std::size_t Text::CaretAt(Vec2 localPoint) const {
    return Arranged().CaretAt(localPoint - Box().min);
}

void Text::Draw(Painter& painter) {
    const TextLayout& layout = Arranged();
    const Vec2 origin = Box().min;
    // `color` is the letters' alone: the other coats only share its alpha.
    painter.tint = stateTint.WithAlpha(painter.tint.a);

    const float fullReach = outlineWidth + outerOutlineWidth;
    if (shadowOffset != Vec2{}) DrawCoat(painter, layout, origin, {shadowOffset, fullReach, shadowColor});
    if (outerOutlineWidth > 0) DrawCoat(painter, layout, origin, {{}, fullReach, outerOutlineColor});
    if (outlineWidth > 0) DrawCoat(painter, layout, origin, {{}, outlineWidth, outlineColor});
    DrawCoat(painter, layout, origin, {{}, 0, color.WithAlpha(1), true});
}

}  // namespace engine
