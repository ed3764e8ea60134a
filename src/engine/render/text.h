#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "engine/render/graphic.h"
#include "engine/render/text_style.h"
#include "engine/ui/terms.h"

namespace engine {

class TextLayout;
struct TextFrame;

/// A label: a plain text, or a term that follows the language. It understands <color=#rrggbb>, <color=name>,
/// <size=N> and <b> with their closing tags. A label that was given no size, or 0 along an axis, is not confined there.
///
///     <Text term="Common/play" size="300 90" fontSize="64" outlineWidth="6" outlineColor="#2a7020"/>
class Text : public Graphic {
    COMPONENT(Text, Graphic);

    float fontSize = 40;
    FontWeight weight = FontWeight::ExtraBold;
    TextAlign align = TextAlign::Center;
    bool wrap = true;
    /// Shrinks the text, as far as `minFontSize`, until it fits the rectangle. It never grows it.
    bool bestFit = true;
    float minFontSize = 12;
    float lineSpacing = 1;
    /// Turn it off for what players write, so that their tags show as typed.
    bool richText = true;

    /// Outlines reach this far beyond the letters, together at most a fifth of the font size; the outer one lies
    /// around the other. They and the shadow fade with `color` and shrink with best fit.
    float outlineWidth = 0;
    Color outlineColor{0.290f, 0.141f, 0.094f, 1};
    float outerOutlineWidth = 0;
    Color outerOutlineColor{1, 1, 1, 1};
    /// A copy of the outlined letters behind them. There is none at no offset.
    Vec2 shadowOffset;
    Color shadowColor{0.290f, 0.141f, 0.094f, 1};

    /// What it shows: the plain text, or the term in the current language.
    const std::string& GetText() const;
    /// Shows a plain text, and forgets the term.
    void SetText(std::string value);
    const std::string& Term() const { return term; }
    void SetTerm(std::string name, TermValues values = {});
    /// Gives the outline and the shadow one colour, as the kit's labels have it.
    void SetEdgeColor(Color edge);

    /// Unwrapped, at the full font size.
    float PreferredWidth() const override;
    /// Wrapped to the node's width, at the full font size.
    float PreferredHeight() const override;
    /// The font size that best fit settled on.
    float FittedFontSize() const;
    int LineCount() const;
    /// The box around the lines as they are drawn, in the node's own space.
    Rect TextBounds() const;
    /// True when the text, even after best fit, is larger than the rectangle.
    bool Overflows() const;

    /// The middle of a caret that stands before this byte of the text, in the node's own space.
    Vec2 CaretPosition(std::size_t byteOffset) const;
    /// The byte offset of the caret position nearest to a point in the node's own space.
    std::size_t CaretAt(Vec2 localPoint) const;

    void Draw(Painter& painter) override;

private:
    struct Cache;

    Rect Box() const;
    TextFrame Frame() const;
    Cache& Shaped() const;
    const TextLayout& Arranged() const;

    std::string text;
    std::string term;
    TermValues termValues_;
    mutable std::string translation_;
    mutable int translatedAt_ = -1;
    mutable std::shared_ptr<Cache> cache_;
};

}  // namespace engine
