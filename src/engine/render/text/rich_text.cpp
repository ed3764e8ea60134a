/*
 * Splits a text into spans at its colour, size and bold tags. The parser walks from one '<' to the
 * next and hands what stands inside the brackets to a record of the open tags, which either
 * changes its state or rejects it. Each span takes the state that held before the tag that ends
 * it. Rejected brackets remain part of the surrounding text.
 */
#include "engine/render/text/rich_text.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <string>

namespace engine {
namespace {

constexpr std::size_t kLongestTag = 24;
constexpr int kLargestSize = 500;

constexpr std::pair<std::string_view, std::string_view> kNamedColors[] = {
    {"black", "#000000"},  {"white", "#ffffff"},   {"grey", "#808080"},   {"red", "#ff0000"},
    {"green", "#008000"},  {"blue", "#0000ff"},    {"yellow", "#ffff00"}, {"orange", "#ffa500"},
    {"purple", "#800080"}, {"fuchsia", "#ff00ff"}, {"cyan", "#00ffff"},   {"brown", "#a52a2a"},
};

template <typename Number>
std::optional<Number> ParseWhole(std::string_view text, int base) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    // All of the text must be digits, so "12px" is refused, as are an empty text and a number that
    // overflows.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<Color> ParseTagColor(std::string_view text) {
    for (const auto& [name, code] : kNamedColors) {
        if (text == name) text = code;
    }
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    const auto digits = ParseWhole<unsigned>(text.substr(1), 16);
    if (!digits) return std::nullopt;
    // Six digits get full opacity: "#ffa500" becomes ffa500ff, which gives 1, 0.647, 0 and 1.
    const unsigned rgba = text.size() == 7 ? *digits << 8 | 0xff : *digits;
    const auto channel = [rgba](int shift) { return float(rgba >> shift & 0xff) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

/// The tags that are open at a point of the text.
class OpenTags {
public:
    /// Takes what stood between the angle brackets. False when that is no tag.
    bool Apply(std::string_view written) {
        // Colour and size tags may vary in case, spaces and quotes: Color = "Red" is read as
        // color=red. The bold tags are compared as written.
        std::string tag;
        for (const unsigned char c : written) {
            if (c != ' ' && c != '"') tag += char(std::tolower(c));
        }
        if (tag.starts_with("color=")) return Open(colors_, ParseTagColor(std::string_view(tag).substr(6)));
        if (tag.starts_with("size=")) return Open(sizes_, ParseWhole<int>(std::string_view(tag).substr(5), 10));
        if (tag == "/color") return Close(colors_);
        if (tag == "/size") return Close(sizes_);
        if (written != "b" && written != "/b") return false;
        // A flag and not a stack, so one closing tag ends bold however often it was opened.
        bold_ = written == "b";
        return true;
    }

    TextSpan Span(std::size_t begin, std::size_t end) const {
        TextSpan span{begin, end, std::nullopt, std::nullopt, bold_};
        if (!colors_.empty()) span.color = colors_.back();
        // The innermost size counts, held to 1..500, so a size of 0 gives 1.
        if (!sizes_.empty()) span.size = float(std::clamp(sizes_.back(), 1, kLargestSize));
        return span;
    }

private:
    template <typename Value>
    static bool Open(std::vector<Value>& stack, const std::optional<Value>& value) {
        // An unreadable value opens nothing, and its tag stays visible in the text.
        if (value) stack.push_back(*value);
        return value.has_value();
    }

    template <typename Value>
    static bool Close(std::vector<Value>& stack) {
        if (stack.empty()) return false;
        stack.pop_back();
        return true;
    }

    std::vector<Color> colors_;
    std::vector<int> sizes_;
    bool bold_ = false;
};

}  // namespace

std::vector<TextSpan> ParseRichText(std::string_view text) {
    std::vector<TextSpan> spans;
    OpenTags tags;
    std::size_t begin = 0;
    for (std::size_t open = text.find('<'); open != text.npos; open = text.find('<', open + 1)) {
        // The search stops after 24 bytes, so a stray '<' does not scan the rest of a long text.
        const std::size_t length = text.substr(open + 1, kLongestTag).find('>');
        // Taken before Apply changes the state, as this stretch belongs to the old tags.
        const TextSpan before = tags.Span(begin, open);
        // begin stays put here, so the rejected '<' joins the span around it.
        if (length == text.npos || !tags.Apply(text.substr(open + 1, length))) continue;
        if (before.begin < before.end) spans.push_back(before);
        // Skips both brackets: in "a<b>c", open is 1 and length 1, so the next span begins at 4.
        begin = open + length + 2;
    }
    if (begin < text.size()) spans.push_back(tags.Span(begin, text.size()));
    return spans;
}

}  // namespace engine
