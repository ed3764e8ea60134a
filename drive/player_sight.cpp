/*
 * Answers what is on the screen at this moment, without stepping a frame. A query passes through
 * Search, which collects matching nodes from all scene roots, drops those the caller does not
 * accept, and picks one by draw order or by ordinal. IsShowing is the shared test of visibility:
 * lookups, the screen description and the search for untranslated labels all rest on it.
 */
#include "drive/player.h"
#include "engine/core/strings.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/canvas_group.h"
#include "engine/render/draw_order.h"
#include "engine/render/mask.h"
#include "engine/render/screen.h"
#include "engine/render/text.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"

namespace drive {
namespace {

constexpr float kFaintest = 0.01f;

// Edges count as touching, so boxes spanning 0 to 10 and 10 to 20 touch, and a box without size
// can still touch another.
bool Touches(const Rect& a, const Rect& b) {
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y;
}

bool Matches(const Node& node, std::string_view query) {
    if (node.Name() == query) return true;
    // The added slash makes the query match whole path segments: "UIMsgBox/btnYes" matches a path
    // that ends so, but "Box/btnYes" does not. The test of the name comes first and spares most
    // nodes the building of their path.
    return query.ends_with(node.Name()) && ("/" + node.Path()).ends_with(Format("/{}", query));
}

void CollectMatches(Node& node, std::string_view query, std::vector<Node*>& matches) {
    if (Matches(node, query)) matches.push_back(&node);
    for (Node* child : node.ChildList()) CollectMatches(*child, query, matches);
}

// Goes through the graphics from the last drawn to the first and returns the first match that
// holds one. Matches are in tree order, parents before children, so of two nested matches that
// both hold the graphic the outer one wins. When none of them holds a drawn graphic, the last
// match is returned.
Node* Topmost(const std::vector<Node*>& nodes) {
    if (nodes.size() > 1) {
        const std::vector<PlacedGraphic> drawn = DrawOrder::Collect();
        for (auto placed = drawn.rbegin(); placed != drawn.rend(); ++placed) {
            for (Node* node : nodes) {
                if (placed->graphic->node().IsInside(*node)) return node;
            }
        }
    }
    return nodes.empty() ? nullptr : nodes.back();
}

Node* Search(std::string_view query, const std::function<bool(Node&)>& accept) {
    const std::size_t mark = query.rfind('#');
    // Without a positive number after it, the mark is part of the name: "Item#2" looks for the
    // second "Item", but "Item#x" looks for a node of just that name.
    const int ordinal = mark == query.npos ? 0 : Strings::TryParseInt(query.substr(mark + 1)).value_or(0);
    if (ordinal > 0) query = query.substr(0, mark);

    std::vector<Node*> matches;
    for (Node* root : Scenes::Roots()) CollectMatches(*root, query, matches);
    // Filtered before counting, so an ordinal numbers only the accepted nodes.
    std::erase_if(matches, [&](Node* node) { return !accept(*node); });
    if (ordinal <= 0) return Topmost(matches);
    if (ordinal > std::ssize(matches)) return nullptr;

    // Not tree order, which a recycled list shuffles.
    std::ranges::stable_sort(matches, {}, [](Node* node) {
        // Screen y grows upwards, so it is negated to put the top row first: centres (5, 100),
        // (50, 200) and (10, 200) are ordered (10, 200), (50, 200), (5, 100). Rounding keeps nodes
        // at heights 200.3 and 199.8 in one row.
        const Vec2 at = ScreenCenter(*node);
        return std::pair(-RoundToInt(at.y), RoundToInt(at.x));
    });
    return matches[ordinal - 1];
}

std::string WithoutTags(const Text& text) {
    std::string words = text.GetText();
    if (!text.richText) return words;
    for (const char* tag : {"<color=", "</color", "<size=", "</size", "<b>", "</b>"}) {
        // Erases from the tag's start through the next ">", so "<color=red>Go</color>" becomes
        // "Go". A tag that is never closed stays in the text and ends the loop, which could not
        // erase it.
        for (std::size_t at; (at = words.find(tag)) != words.npos && words.find('>', at) != words.npos;) {
            words.erase(at, words.find('>', at) - at + 1);
        }
    }
    return words;
}

std::string OwnText(const Node& node) {
    const auto* text = node.FindComponent<Text>();
    return text && text->IsEnabled() ? WithoutTags(*text) : "";
}

// The first kind that fits wins, so the order matters: a node with both a Toggle and a Button is
// told as a toggle. The generic PressHandler comes last, and only counts while it takes presses.
std::string Role(Node& node) {
    if (const auto* toggle = node.FindComponent<Toggle>()) return toggle->IsOn() ? "toggle on" : "toggle off";
    if (const auto* slider = node.FindComponent<Slider>()) return "slider " + Strings::Rounded(slider->Value(), 2);
    if (node.FindComponent<InputField>()) return "input";
    if (node.FindComponent<Button>()) return "button";
    if (node.FindComponent<ScrollView>()) return "scroll";
    const auto* handler = node.FindComponent<PressHandler>();
    return handler && handler->TakesPresses() ? "tap" : "";
}

// Builds a line such as: btnYes [button, off] "Yes" at 100 50 size 80x40. Line breaks in the words
// are escaped, so that a node keeps to one line.
std::string DescribeNode(Node& node, std::string role, const std::string& words) {
    std::string line = node.Name();
    if (!role.empty()) {
        if (const auto* control = node.FindComponent<Control>(); control && !control->RespondsToInput())
            role += ", off";
        if (!TapPoint(node)) role += ", covered";
        line += Format(" [{}]", role);
    }
    if (!words.empty()) line += Format(" \"{}\"", Strings::Replace(words, "\n", "\\n"));
    const Rect box = Camera::ScreenRect(node);
    return line +
           Format(" at {:.0f} {:.0f} size {:.0f}x{:.0f}", box.Center().x, box.Center().y, box.Width(), box.Height());
}

// Nodes with nothing to tell are left out, and a run of them that only leads to one branch becomes one path.
std::vector<std::string> DescribeTree(Node& node, const Node* labelAbove) {
    if (!node.IsActiveInTree()) return {};
    const std::string role = Role(node);
    // The button's line has already told this label's words, so they are not repeated here.
    std::string words = &node == labelAbove ? "" : OwnText(node);
    // A button's one label goes on the button's line.
    if (const auto labels = node.GetComponentsInChildren<Text>(); role == "button" && labels.size() == 1) {
        labelAbove = &labels[0]->node();
        words = OwnText(*labelAbove);
    }
    // A node that is not showing loses only its own line. Its children are still visited, as they
    // may lie on the screen when it does not.
    const bool tells = (!role.empty() || !words.empty()) && IsShowing(node);

    std::vector<std::vector<std::string>> branches;
    for (Node* child : node.ChildList()) {
        if (auto lines = DescribeTree(*child, labelAbove); !lines.empty()) branches.push_back(std::move(lines));
    }
    if (!tells && branches.empty()) return {};
    // Only the branch's first line takes the prefix: "Canvas" over "Panel" over "btnYes" ends as
    // "Canvas/Panel/btnYes". Lines below it keep their indent.
    if (!tells && branches.size() == 1) {
        branches[0][0].insert(0, node.Name() + "/");
        return branches[0];
    }
    std::vector<std::string> lines{tells ? DescribeNode(node, role, words) : node.Name()};
    for (const std::vector<std::string>& branch : branches) {
        for (const std::string& line : branch) lines.push_back("  " + line);
    }
    return lines;
}

}  // namespace

bool IsShowing(Node& node) {
    if (!node.IsActiveInTree() || node.WorldTransform().Determinant() == 0) return false;
    const Rect box = Camera::ScreenRect(node);
    // These tell whether masks and groups further up still apply to the node. Once cleared on the
    // way to the root, they stay cleared.
    bool masked = true;
    bool faded = true;
    for (const Node* above = &node; above; above = above->Parent()) {
        const auto* mask = above->FindComponent<Mask>();
        if (masked && mask && mask->IsEnabled() && !Touches(box, Camera::ScreenRect(*above))) return false;
        if (const auto* group = above->FindComponent<CanvasGroup>(); group && group->IsEnabled()) {
            if (faded && group->alpha < kFaintest) return false;
            // Cleared after the group's own alpha was tested, so a group that ignores its parents
            // can itself still hide the node.
            faded &= !group->ignoreParentGroups;
        }
        if (const auto* canvas = above->FindComponent<Canvas>()) {
            if (!canvas->IsEnabled()) return false;
            // A canvas with its own sorting is not clipped by masks above it. A mask on the
            // canvas's own node was tested just before and does count.
            masked &= !canvas->overrideSorting;
        }
    }
    const auto* text = node.FindComponent<Text>();
    if (text && text->Alpha() < kFaintest) return false;
    return Touches(box, {{}, Screen::Size()});
}

namespace {

// A key without an area, such as "REST_NAME_2": capitals and digits joined by underscores. It may stand inside a
// sentence, where a term's placeholder took a key instead of its text.
bool IsBareKey(std::string_view word) {
    // "REST_NAME_2" passes. "AB" is too short, "_AB" starts with an underscore, "Rest_Name" has
    // small letters and "12_34" has no letter at all.
    if (word.size() < 3 || word.front() == '_' || word.back() == '_' || !Strings::Contains(word, "_")) return false;
    bool hasLetter = false;
    for (const char c : word) {
        const auto u = static_cast<unsigned char>(c);
        if (std::isupper(u)) {
            hasLetter = true;
        } else if (!std::isdigit(u) && c != '_') {
            return false;
        }
    }
    return hasLetter;
}

// A word runs on through dots, so that a version such as "L_1.5.0" stays one word, and a key has none.
bool HoldsBareKey(std::string_view text) {
    const auto isWordCharacter = [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.';
    };
    for (std::size_t at = 0; at < text.size();) {
        if (!isWordCharacter(text[at])) {
            ++at;
            continue;
        }
        std::size_t end = at;
        while (end < text.size() && isWordCharacter(text[end])) ++end;
        // Dots at either end are punctuation and are cut off, so "Open REST_NAME_2." still yields
        // the key.
        std::string_view word = text.substr(at, end - at);
        while (!word.empty() && word.back() == '.') word.remove_suffix(1);
        while (!word.empty() && word.front() == '.') word.remove_prefix(1);
        if (IsBareKey(word)) return true;
        at = end;
    }
    return false;
}

}  // namespace

bool LooksUntranslated(std::string_view text) {
    // A key has no brackets: "L_1.5.0(42)" is a version.
    const bool isOneWord = !text.empty() && std::isalpha(static_cast<unsigned char>(text.front())) &&
                           text.find_first_of(" ()") == text.npos;
    // A key has a name on each side of its slash; "N/A" is a word.
    const bool isAbbreviation = text.size() <= 3;
    // Any one of three signs is enough: an opened placeholder, a single word with a slash or
    // underscore, or a bare key. "Shop/Title" is caught by the second. "A_B" is too short for that
    // but is caught by the third.
    return Strings::Contains(text, "{[") || (isOneWord && !isAbbreviation && text.find_first_of("/_") != text.npos) ||
           HoldsBareKey(text);
}

std::optional<std::string> FindUntranslatedText() {
    for (const Shared<Node>& root : Scenes::Roots()) {
        for (const Ref<Text>& label : root->GetComponentsInChildren<Text>()) {
            if (label->node().GetComponentInParent<InputField>()) continue;
            const std::string words = WithoutTags(*label);
            // The words are judged first, so the walk up the tree in IsShowing is made only for
            // suspicious labels.
            if (LooksUntranslated(words) && IsShowing(label->node())) {
                return Format("{} reads \"{}\"", label->node().Path(), words);
            }
        }
    }
    return std::nullopt;
}

Node* FindShowing(std::string_view query) {
    return Search(query, IsShowing);
}

Node& Find(std::string_view query) {
    Node* found = FindShowing(query);
    // An ordinal counts anew here, over hidden nodes too: with one "Item" showing out of three,
    // "Item#2" fails the first search and takes the second of all three.
    if (!found) found = Search(query, [](Node&) { return true; });
    if (!found) throw Failure(Format("there is no node {}", query));
    return *found;
}

std::string TextOf(Node& node) {
    // A field answers for itself even when it is empty, so text on its children is not taken for
    // its content.
    if (const auto* field = node.FindComponent<InputField>()) return field->GetText();
    std::string words = OwnText(node);
    for (Node* child : node.ChildList()) {
        // Depth first, and the first words found end the search. A node whose own Text is disabled
        // counts as having none.
        if (words.empty() && child->IsActiveSelf()) words = TextOf(*child);
    }
    return words;
}

std::string TextOf(std::string_view query) {
    return TextOf(Find(query));
}

std::string DescribeScreen() {
    std::string description = Format("scene {}\n", Scenes::ActiveName());
    for (Node* root : Scenes::Roots()) {
        for (const std::string& line : DescribeTree(*root, nullptr)) description += line + '\n';
    }
    return description;
}

}  // namespace drive
