/*
 * Turns a template's XML into one resolved Element tree. SourceOf parses and caches each file;
 * ExpandElement and ExpandCopy then call each other, filling in parameters and replacing every
 * Include and kit element with a copy of its template. Each copy merges in the attributes,
 * children and overrides of the element that asked for it. Styles come last, in one pass over the
 * finished tree, because they must yield to attributes from all of those places. Origins travel
 * along with elements and attributes, so that an error can name the file and line that caused it.
 */
#include "engine/scene/template_xml.h"

#include <algorithm>
#include <map>
#include <pugixml.hpp>
#include <sstream>

#include "engine/core/lists.h"
#include "engine/io/resources.h"
#include "engine/scene/templates.h"

namespace engine::Templates {
namespace {

constexpr std::string_view kStylesPath = "kit/styles";
constexpr int kDeepestCopy = 32;

using Parameters = OrderedMap<std::string, Attribute>;

struct Source {
    Asset asset;
    Element top;
};

// The line is one more than the newlines before the offset: with two of them the origin ends in
// ":3".
std::string Origin(std::string_view path, std::string_view xml, std::ptrdiff_t offset) {
    const std::string_view before = xml.substr(0, offset);
    return Format("assets/templates/{}.xml:{}", path, 1 + std::count(before.begin(), before.end(), '\n'));
}

// "Scenes/Main" gives "Main". Without a slash, rfind returns npos, which wraps to 0 when 1 is
// added, so the whole path is returned.
std::string_view FileName(std::string_view path) {
    return path.substr(path.rfind('/') + 1);
}

Element Convert(pugi::xml_node node, std::string_view path, std::string_view xml) {
    Element element{node.name(), Origin(path, xml, node.offset_debug())};
    for (const pugi::xml_attribute attribute : node.attributes()) {
        element.attributes[attribute.name()] = {attribute.value(), element.origin};
    }
    for (const pugi::xml_node child : node.children()) {
        if (child.type() != pugi::node_element) throw TemplateError(element.origin, "text belongs in an attribute");
        element.children.push_back(Convert(child, path, xml));
    }
    return element;
}

// The parsed tree is kept until the path resolves to another asset, as after Define, and is then
// parsed again. The reference points into a map, whose entries stay in place while nested copies
// add more.
const Element& SourceOf(std::string_view path) {
    static std::map<std::string, Source, std::less<>> sources;
    const Asset asset = Resources::Find(AssetKind::Template, path);
    if (!asset) throw Error(Format("there is no template '{}'", path));
    Source& source = sources[std::string(path)];
    if (source.asset == asset) return source.top;

    const std::string xml = asset.Read();
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size());
    if (!result) throw TemplateError(Origin(path, xml, result.offset), result.description());
    // Assigned only after a full conversion, so a file that fails to parse is not cached and
    // reports its error again next time.
    source = {asset, Convert(document.document_element(), path, xml)};
    return source.top;
}

// A "$" that starts no parameter's name stays, as in a price.
std::string Substitute(std::string_view text, const Parameters& parameters) {
    // At each "$" the longest matching name wins: with parameters "a" and "ab", "$abc" becomes the
    // value of "ab" followed by "c". Inserted values are not scanned again, so a "$" inside an
    // argument stays as it is.
    std::string result;
    while (!text.empty()) {
        const Parameters::value_type* longest = nullptr;
        for (const auto& parameter : parameters) {
            const bool matches = text.starts_with('$') && text.substr(1).starts_with(parameter.first);
            if (matches && (!longest || parameter.first.size() > longest->first.size())) longest = &parameter;
        }
        result += longest ? std::string_view(longest->second.value) : text.substr(0, 1);
        text.remove_prefix(longest ? 1 + longest->first.size() : 1);
    }
    return result;
}

// The element without its children.
Element WithParameters(const Element& source, const Parameters& parameters) {
    Element element{source.tag, source.origin};
    for (const auto& [name, attribute] : source.attributes) {
        if (name == "if" || name == "unless") continue;
        const std::string value = Substitute(attribute.value, parameters);
        // Only a value that substitution emptied is dropped. One written as "" is kept, so it can
        // still clear something on the element it is merged into.
        if (value.empty() && !attribute.value.empty()) continue;
        // A mistake in an argument is reported where the argument was written.
        const Attribute* argument =
            attribute.value.starts_with('$') ? parameters.Find(attribute.value.substr(1)) : nullptr;
        element.attributes[name] = {value, (argument ? *argument : attribute).origin};
    }
    return element;
}

// A missing `if` counts as wanted, while one that is present but comes out empty does not. This is
// asked for children only; on a top element both conditions are removed without being tested.
bool IsWanted(const Element& source, const Parameters& parameters) {
    const auto isFilled = [&](const char* name) { return !Substitute(source.Get(name), parameters).empty(); };
    return (!source.attributes.contains("if") || isFilled("if")) && !isFilled("unless");
}

// New values replace old ones, except that scripts add up: "A" on the target and "B" here give "A
// B".
void SetAttributes(Element& target, const Parameters& attributes) {
    for (const auto& [name, attribute] : attributes) {
        const std::string earlier = name == "script" ? target.Get(name) + " " : "";
        target.attributes[name] = {earlier + attribute.value, attribute.origin};
    }
}

// The nearest one below `top`, or `top` itself.
template <class Test>
Element* FindElement(Element& top, Test test) {
    // Breadth first, so a shallow match beats a deeper one that is written earlier. The result
    // points into the tree and lasts only until a children list that holds it changes.
    std::vector<Element*> queue{&top};
    for (std::size_t next = 0; next < queue.size(); ++next) {
        if (test(*queue[next])) return queue[next];
        for (Element& child : queue[next]->children) queue.push_back(&child);
    }
    return nullptr;
}

// Each part of the path is searched for from the node found for the part before it, so "a/b" finds
// the nearest "a" and then the nearest "b" from there. An empty path has no parts and leaves the
// copy's top as the target.
void ApplyOverride(Element& copy, Element change) {
    const std::string path = change.Get("node");
    Element* target = &copy;
    std::istringstream names(path);
    for (std::string name; target && std::getline(names, name, '/');) {
        target = FindElement(*target, [&](const Element& element) { return element.Get("name") == name; });
    }
    if (!target) throw TemplateError(change.origin, Format("there is no node '{}' to override", path));
    change.attributes.erase("node");
    SetAttributes(*target, change.attributes);
    for (Element& child : change.children) target->children.push_back(std::move(child));
}

Element ExpandElement(const Element& source, const Parameters& parameters, int depth, bool isTop);

// `use` is the element that asks for the copy, with its own children already expanded.
Element ExpandCopy(std::string_view path, Element use, int depth) {
    // Each nested copy adds one to the depth, so a template that includes itself ends here with an
    // error instead of exhausting the stack.
    if (depth > kDeepestCopy) throw TemplateError(use.origin, Format("'{}' includes itself", path));
    const Element& source = SourceOf(path);
    const bool hasParameters = source.tag == "Template";
    if (hasParameters && source.children.size() != 1) throw TemplateError(source.origin, "needs one top element");

    // The attributes of a Template element are the parameters with their defaults. A value given
    // by `use` replaces the default and is erased there, or it would also be set on the copy's top
    // element.
    Parameters arguments = hasParameters ? source.attributes : Parameters();
    for (auto& [name, argument] : arguments) {
        argument = use.attributes.GetOr(name, argument);
        use.attributes.erase(name);
    }
    Element copy = ExpandElement(hasParameters ? source.children.front() : source, arguments, depth + 1, true);

    // Found before the new children are added, so that a slot they bring cannot be taken for this
    // copy's own.
    Element* slot = FindElement(copy, [](const Element& element) { return element.Get("slot") == "true"; });
    if (!slot) slot = &copy;
    // When the new children bring a slot of their own, that is the one that later copies fill.
    if (FindElement(use, [](const Element& element) { return element.Get("slot") == "true"; })) {
        slot->attributes.erase("slot");
    }
    std::vector<Element> changes;
    for (Element& child : use.children)
        (child.tag == "Override" ? changes : slot->children).push_back(std::move(child));
    // Overrides run after the children and attributes are in place, so they can reach nodes that
    // `use` brought along, and they win over its attributes.
    SetAttributes(copy, use.attributes);
    for (Element& change : changes) ApplyOverride(copy, std::move(change));
    // Later errors about this element then point to where the copy was asked for. Expand passes an
    // empty `use`, so the outermost element keeps the origin from its file.
    if (!use.origin.empty()) copy.origin = use.origin;
    return copy;
}

// Children are expanded with the parameters of the file they are written in, before the element
// itself is replaced by a copy. They therefore reach ExpandCopy finished, and the copied
// template's parameters do not apply to them.
Element ExpandElement(const Element& source, const Parameters& parameters, int depth, bool isTop) {
    Element element = WithParameters(source, parameters);
    for (const Element& child : source.children) {
        if (IsWanted(child, parameters)) element.children.push_back(ExpandElement(child, parameters, depth, false));
    }

    if (element.tag == "Include") {
        const std::string path = element.Get("template");
        if (!Exists(path)) throw TemplateError(element.origin, Format("there is no template '{}'", path));
        element.attributes.erase("template");
        Element copy = ExpandCopy(path, std::move(element), depth);
        // A file that is one Include is a variant, and goes by its own name.
        if (!isTop && !copy.attributes.contains("name")) copy.attributes["name"].value = FileName(path);
        return copy;
    }
    const std::string kitPath = "kit/" + element.tag;
    // Inside its own file, a kit element's name means the class.
    const bool isKit = Exists(kitPath) && source.origin.find(kitPath + ".xml") == std::string::npos;
    return isKit ? ExpandCopy(kitPath, std::move(element), depth) : element;
}

// The first style in the file that fits wins. One without `for` fits every element; otherwise
// `for` must be the tag or one of the scripts.
const Element& FindStyle(const std::string& name, const Element& element) {
    std::vector<std::string> classes = Words(element.Get("script"));
    classes.push_back(element.tag);
    for (const Element& style : SourceOf(kStylesPath).children) {
        if (style.Get("name") == name && (style.Get("for").empty() || Contains(classes, style.Get("for"))))
            return style;
    }
    throw TemplateError(element.attributes.at("style").origin, Format("{} has no style '{}'", element.tag, name));
}

// With style="a b", a key set by both comes from "b", and one the element already has is left
// alone. `slot` can go only now, as copies needed it to place their children.
void ApplyStyles(Element& element) {
    Parameters styled;
    for (const std::string& name : Words(element.Get("style"))) {
        for (const auto& [key, attribute] : FindStyle(name, element).attributes) {
            if (key != "name" && key != "for") styled[key] = attribute;
        }
    }
    for (const auto& [key, attribute] : styled) {
        if (!element.attributes.contains(key)) element.attributes[key] = attribute;
    }
    element.attributes.erase("style");
    element.attributes.erase("slot");
    for (Element& child : element.children) ApplyStyles(child);
}

}  // namespace

std::vector<std::string> Words(std::string_view text) {
    std::vector<std::string> words;
    // At the last word find returns npos, and substr cuts the oversized length down to the rest of
    // the text. Runs of spaces give no empty words.
    for (std::size_t start = 0; (start = text.find_first_not_of(' ', start)) != std::string_view::npos;) {
        start += words.emplace_back(text.substr(start, text.find(' ', start) - start)).size();
    }
    return words;
}

bool Exists(std::string_view path) {
    return static_cast<bool>(Resources::Find(AssetKind::Template, path));
}

void Define(std::string path, std::string xml) {
    Resources::Add(AssetKind::Template, std::move(path), std::move(xml));
}

Element Expand(std::string_view path) {
    Element top = ExpandCopy(path, {}, 0);
    if (!top.attributes.contains("name")) top.attributes["name"].value = FileName(path);
    ApplyStyles(top);
    return top;
}

}  // namespace engine::Templates
