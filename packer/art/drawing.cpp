/*
 * Turns an SVG into named, measured and painted drawings, and writes drawings to bytes and back
 * for storage. Rasterise checks the ids, then measures: a root with symbols gives one drawing for
 * each through PrepareSheet, any other root gives a single one named after the file. The common
 * size and the palette then go into the same XML tree, which librsvg loads once, and every subject
 * is painted from that handle. The order matters: the references are checked before symbols are
 * renamed and before the palette's elements join the tree.
 */
#include "packer/art/drawing.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <cmath>
#include <map>
#include <pugixml.hpp>
#include <set>
#include <sstream>

#include "engine/core/strings.h"
#include "engine/io/bytes.h"
#include "engine/render/atlas_format.h"

namespace packer {
namespace {

using namespace engine;
using SvgHandle = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

/// A drawing that is measured but not yet painted, and the element that shows it (none for the whole document).
struct Subject {
    Drawing drawing;
    std::string layer;
};

// Stops at the first text that is not a number: "0,0 64 32" gives four numbers, "64 wide 32" only
// one. A missing attribute gives none.
std::vector<float> Numbers(pugi::xml_attribute attribute) {
    std::istringstream stream(Strings::Replace(attribute.value(), ",", " "));
    std::vector<float> numbers;
    for (float number = 0; stream >> number;) numbers.push_back(number);
    return numbers;
}

void SetAttribute(pugi::xml_node node, const char* name, const std::string& value) {
    node.remove_attribute(name);
    node.append_attribute(name) = value.c_str();
}

void SetSize(pugi::xml_node node, float width, float height) {
    SetAttribute(node, "width", fmt::to_string(width));
    SetAttribute(node, "height", fmt::to_string(height));
}

// Sets the picture's width and height but leaves its pixels to Paint, so a bad sprite is refused
// before anything is rendered.
Drawing Measure(const Source& svg, pugi::xml_node node, std::string name) {
    Drawing drawing;
    drawing.name = std::move(name);
    if (drawing.name.empty() || drawing.name.find('/') != std::string::npos) {
        throw svg.ErrorAt(node, "a sprite needs a name, without a slash");
    }

    const std::vector<float> box = Numbers(node.attribute("viewBox"));
    // Without a viewBox of four numbers the width and height attributes count; a missing one reads
    // as 0 and fails the check below.
    drawing.width = box.size() == 4 ? box[2] : node.attribute("width").as_float();
    drawing.height = box.size() == 4 ? box[3] : node.attribute("height").as_float();
    // The sprite's own data-scale wins, then that of its parent, so a sheet can set one for all
    // its symbols; otherwise it is 1.
    const float scale = node.attribute("data-scale").as_float(node.parent().attribute("data-scale").as_float(1));
    // Written as a negation so that a NaN is refused too.
    if (!(drawing.width > 0 && drawing.height > 0 && scale > 0)) {
        throw svg.ErrorAt(node, "a sprite needs a viewBox with a size, and a data-scale above 0");
    }
    if (std::max(drawing.width, drawing.height) * scale > kMaxTextureSide) {
        throw svg.ErrorAt(node, fmt::format("larger than {} texels: lower its data-scale", kMaxTextureSide));
    }
    // Rounds up to whole texels: 33.5 units at a scale of 1.5 make 50.25, so 51.
    drawing.picture.width = static_cast<int>(std::ceil(drawing.width * scale));
    drawing.picture.height = static_cast<int>(std::ceil(drawing.height * scale));

    if (const auto attribute = node.attribute("data-border")) {
        const std::vector<float> edges = Numbers(attribute);
        // The edges are in the drawing's units, not texels: a left of 10 and a right of 20 need a
        // width of at least 30.
        if (edges.size() != 4 || edges[0] + edges[2] > drawing.width || edges[1] + edges[3] > drawing.height) {
            throw svg.ErrorAt(node, "data-border is \"left top right bottom\", and must fit within the sprite");
        }
        drawing.border = {edges[0], edges[1], edges[2], edges[3]};
    }
    return drawing;
}

/// The id that an attribute points to, as "#id" or "url(#id)"; empty when it points to none.
std::string ReferencedId(pugi::xml_attribute attribute) {
    const std::string value = attribute.value();
    // Covers both href and xlink:href. A target that does not start with # lies outside the
    // document and is not checked.
    if (std::string_view(attribute.name()).ends_with("href")) return value.starts_with('#') ? value.substr(1) : "";
    const size_t start = value.find("url(#");
    if (start == std::string::npos) return {};
    // In "fill:url(#gold)" the start is 5 and the bracket is at 14, so 14 - 5 - 5 = 4 letters are
    // taken: "gold".
    return value.substr(start + 5, value.find(')', start) - start - 5);
}

// The renderer draws nothing for a reference that leads nowhere, and says nothing either.
void CheckReferences(const Source& svg, pugi::xml_node root, pugi::xml_node palette) {
    std::set<std::string> ids;
    // Symbols get ids of ours, and a reference to an id that two elements share then reaches the symbol: a sprite that
    // uses a part of its own name draws itself, which is nothing. The palette's ids may be shadowed.
    for (const auto& id : root.select_nodes(".//@id")) {
        if (!ids.insert(id.attribute().value()).second) {
            throw svg.ErrorAt(id.parent(), fmt::format("the id \"{}\" is given twice", id.attribute().value()));
        }
    }
    for (const auto& id : palette.select_nodes(".//@id")) ids.insert(id.attribute().value());
    for (const auto& found : root.select_nodes(".//@*")) {
        const std::string id = ReferencedId(found.attribute());
        if (!id.empty() && !ids.contains(id)) throw svg.ErrorAt(found.parent(), "nothing has the id \"" + id + "\"");
    }
}

// The file overrides the palette: of two styles the later wins, of two ids the earlier.
void AddPalette(pugi::xml_node root, pugi::xml_node palette) {
    // Palette styles go in front of everything in the file and palette defs behind it, which gives
    // the file the last style and the first id.
    pugi::xml_node styles = root.prepend_child("defs");
    for (const auto& style : palette.select_nodes(".//style")) styles.append_copy(style.node());
    for (const auto defs : palette.children("defs")) {
        // The styles were already copied to the front. Left in this copy at the end, they would
        // override the file's own.
        for (pugi::xml_node copy = root.append_copy(defs); copy.remove_child("style");) {
        }
    }
    // The copied elements may use the xlink prefix, whose declaration stayed behind on the
    // palette's root.
    SetAttribute(root, "xmlns:xlink", "http://www.w3.org/1999/xlink");
}

// Each symbol gets an id of ours, so that a sprite called "gold" does not hide the gradient of that name.
std::vector<Subject> PrepareSheet(const Source& svg, pugi::xml_node root) {
    std::vector<Subject> subjects;
    std::map<std::string, std::string> renamed;
    for (pugi::xml_node symbol : root.children("symbol")) {
        const std::string id = symbol.attribute("id").value();
        // The number is the count so far: the first symbol becomes packed-symbol-0, and the
        // element that shows it packed-symbol-0-use.
        const std::string newId = fmt::format("packed-symbol-{}", subjects.size());
        subjects.push_back({Measure(svg, symbol, symbol.attribute("data-name").as_string(id.c_str())), newId + "-use"});
        renamed.emplace(id, newId);
        SetAttribute(symbol, "id", newId);

        // A symbol is not drawn by itself, so each gets a use element, which Paint then renders as
        // a layer of its own.
        pugi::xml_node use = root.append_child("use");
        SetAttribute(use, "id", subjects.back().layer);
        SetAttribute(use, "href", "#" + newId);
        SetSize(use, subjects.back().drawing.width, subjects.back().drawing.height);
    }
    // Runs once all symbols are renamed, so that one symbol may use another that comes later in
    // the file.
    for (const auto& found : root.select_nodes(".//use/@*[contains(name(), 'href')]")) {
        const auto target = renamed.find(ReferencedId(found.attribute()));
        if (target != renamed.end()) found.attribute() = ("#" + target->second).c_str();
    }
    // The sheet's own viewBox would scale the symbols; without it one unit of a symbol stays one
    // unit of the document.
    root.remove_attribute("viewBox");
    return subjects;
}

// Takes over the error and frees it once its message is copied. A null error gets a general
// message.
ContentError RendererError(const Source& svg, GError* error) {
    const std::string message = error ? error->message : "cannot be drawn";
    g_clear_error(&error);
    return svg.ErrorAt(1, message);
}

SvgHandle LoadSvg(const Source& svg, pugi::xml_node root) {
    std::ostringstream stream;
    root.print(stream, "", pugi::format_raw);
    const std::string text = stream.str();
    GError* error = nullptr;
    SvgHandle handle(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error),
                     g_object_unref);
    if (!handle) throw RendererError(svg, error);
    return handle;
}

void Paint(const Source& svg, RsvgHandle* handle, const RsvgRectangle& viewport, Subject& subject) {
    Picture& picture = subject.drawing.picture;
    // The pixels were empty until now, so resizing fills them with zeros: a transparent ground.
    picture.rgba.resize(static_cast<size_t>(picture.width) * picture.height * 4);
    cairo_surface_t* surface = cairo_image_surface_create_for_data(picture.rgba.data(), CAIRO_FORMAT_ARGB32,
                                                                   picture.width, picture.height, picture.width * 4);
    cairo_t* context = cairo_create(surface);
    // Each axis is scaled to fill its rounded-up texels: 51 texels for 33.5 units give about 1.522
    // rather than 1.5, and no empty strip at the edge.
    cairo_scale(context, static_cast<double>(picture.width) / subject.drawing.width,
                static_cast<double>(picture.height) / subject.drawing.height);
    const std::string layer = "#" + subject.layer;
    GError* error = nullptr;
    const bool drawn =
        rsvg_handle_render_layer(handle, context, subject.layer.empty() ? nullptr : layer.c_str(), &viewport, &error);
    cairo_destroy(context);
    cairo_surface_destroy(surface);
    if (!drawn) throw RendererError(svg, error);
    // Cairo has let go of the bytes by now, so they can be reordered to RGBA. The colours stay
    // multiplied by their alpha.
    SwapRedAndBlue(picture);
}

// A reference that reaches the wrong element draws nothing, silently. A sprite that is meant to be invisible, such as
// a place that takes taps, says so with data-blank="true".
void CheckSomethingIsDrawn(const Source& svg, pugi::xml_node node, const Drawing& drawing) {
    if (node.attribute("data-blank").as_bool()) return;
    const std::vector<uint8_t>& rgba = drawing.picture.rgba;
    for (size_t alpha = 3; alpha < rgba.size(); alpha += 4) {
        if (rgba[alpha] != 0) return;
    }
    throw svg.ErrorAt(node, fmt::format("the sprite \"{}\" draws nothing", drawing.name));
}

}  // namespace

std::vector<Drawing> Rasterise(const Source& svg, const Source& palette) {
    pugi::xml_document document;
    pugi::xml_document paletteDocument;
    svg.ParseXml(document);
    palette.ParseXml(paletteDocument);
    const pugi::xml_node root = document.child("svg");
    if (!root) throw svg.ErrorAt(1, "the root element is not <svg>");
    CheckReferences(svg, root, paletteDocument.child("svg"));

    std::vector<Subject> subjects =
        root.child("symbol") ? PrepareSheet(svg, root) : std::vector<Subject>{{Measure(svg, root, svg.Stem()), ""}};
    // All subjects share the largest width and height: sprites of 64 by 32 and 20 by 80 give 64 by
    // 80. The root gets the same size, so the document is rendered unscaled.
    RsvgRectangle viewport{};
    for (const Subject& subject : subjects) {
        viewport.width = std::max<double>(viewport.width, subject.drawing.width);
        viewport.height = std::max<double>(viewport.height, subject.drawing.height);
    }
    SetSize(root, static_cast<float>(viewport.width), static_cast<float>(viewport.height));
    AddPalette(root, paletteDocument.child("svg"));

    const SvgHandle handle = LoadSvg(svg, root);
    std::vector<Drawing> drawings;
    std::vector<pugi::xml_node> nodes;
    // The palette adds no symbols to the root, so these nodes stand in the same order as the
    // subjects.
    for (pugi::xml_node symbol : root.children("symbol")) nodes.push_back(symbol);
    if (nodes.empty()) nodes.push_back(root);
    for (size_t index = 0; index < subjects.size(); ++index) {
        Paint(svg, handle.get(), viewport, subjects[index]);
        CheckSomethingIsDrawn(svg, nodes[index], subjects[index].drawing);
        drawings.push_back(std::move(subjects[index].drawing));
    }
    return drawings;
}

// ReadDrawings must read the same fields in the same order. No count is stored, so an empty list
// gives empty bytes. Stored entries outlive a change of this format unless their cache key changes
// as well.
std::string WriteDrawings(const std::vector<Drawing>& drawings) {
    constexpr int kQuickest = 1;
    ByteWriter writer;
    for (const Drawing& drawing : drawings) {
        writer.PutText(drawing.name);
        writer.Put(drawing.width);
        writer.Put(drawing.height);
        writer.Put(drawing.border);
        // The size goes before the pixels because unpacking them needs it.
        writer.Put(AtlasLayout::Page{drawing.picture.width, drawing.picture.height});
        writer.PutText(PackPixels(drawing.picture, kQuickest));
    }
    return std::move(writer.bytes);
}

std::vector<Drawing> ReadDrawings(std::string_view bytes) {
    std::vector<Drawing> drawings;
    for (ByteReader reader(bytes); !reader.AtEnd();) {
        Drawing& drawing = drawings.emplace_back();
        drawing.name = reader.GetText();
        drawing.width = reader.Get<float>();
        drawing.height = reader.Get<float>();
        drawing.border = reader.Get<SpriteBorder>();
        const auto size = reader.Get<AtlasLayout::Page>();
        drawing.picture = UnpackPixels(reader.GetText(), size.width, size.height);
    }
    return drawings;
}

// Its own inverse: a second call restores the order. Green and alpha stay in place.
void SwapRedAndBlue(Picture& picture) {
    for (size_t at = 0; at < picture.rgba.size(); at += 4) std::swap(picture.rgba[at], picture.rgba[at + 2]);
}

}  // namespace packer
