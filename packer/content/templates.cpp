/*
 * Packs the XML templates of windows, with the catalogue fields that their bundle instruction asks
 * for. Before that, attributes that name sprites or terms are compared with the content, so art
 * and terms have to be added first. An unknown name is recorded as a problem and the template is
 * still packed, while a bad instruction throws and leaves it out.
 */
#include <fmt/format.h>

#include <pugixml.hpp>

#include "engine/core/strings.h"
#include "packer/content/content.h"

namespace packer {
namespace {

using namespace engine;

// A kit element's parameter is filled in later; the value is checked where the element is used.
bool IsLiteral(std::string_view value) {
    // Either character alone is enough to make a value count as unfinished, as find_first_of looks
    // for any of them, not for the pair.
    return !value.empty() && value.find_first_of("${") == std::string_view::npos;
}

// Apart from `sprite` itself, such an attribute may be a plain name that code looks up, and then it has no atlas.
bool NamesSprites(std::string_view attribute, std::string_view value) {
    // So sprite="coin" is always checked, iconSprite="coin" is let through as a plain name, and
    // iconSprite="common/coin" is checked.
    if (attribute == "sprite") return true;
    const bool suggestive = Strings::ContainsIgnoreCase(attribute, "sprite") || attribute == "icon";
    return suggestive && Strings::Contains(value, "/");
}

bool NamesTerm(std::string_view attribute) {
    // The suffix is matched with its capital: "titleTerm" counts, "titleterm" does not.
    return attribute == "term" || attribute.ends_with("Term");
}

void CheckNames(const Workshop& shop, const Source& source, const pugi::xml_document& document) {
    // The path selects every attribute of every element in the document.
    for (const auto& found : document.select_nodes("//@*")) {
        const std::string_view attribute = found.attribute().name();
        const std::string value = found.attribute().value();
        const auto refuse = [&](std::string_view what, std::string_view name) {
            shop.problems.Add(source.ErrorAt(found.parent(), fmt::format("there is no {} \"{}\"", what, name)));
        };
        if (!IsLiteral(value)) continue;
        if (NamesTerm(attribute)) {
            if (!shop.content.terms.contains(value)) refuse("term", value);
        } else if (NamesSprites(attribute, value) && !shop.content.sprites.contains(value)) {
            // The value was first tried as one whole name. Only when that fails is it read as a
            // list, so "common/a, common/b" is looked up as two names and each missing one is
            // reported.
            for (const std::string& name : Strings::SplitAny(value, " ,", Strings::Empties::Drop)) {
                if (!shop.content.sprites.contains(name)) refuse("sprite", name);
            }
        }
    }
}

/// Reads <?bundle type="Common" key_code="Shop" new_canvas="1"?>.
boost::json::object CatalogueFields(const Source& source, const pugi::xml_document& document) {
    boost::json::object fields;
    const pugi::xml_node instruction = document.select_node("//processing-instruction('bundle')").node();
    pugi::xml_document row;
    // An instruction's content is plain text to the parser, so it is wrapped in an element to have
    // its attributes read. A template without the instruction gives "<row />" and thus no fields.
    if (!row.load_string(fmt::format("<row {}/>", instruction.value()).c_str())) {
        throw source.ErrorAt(instruction, "<?bundle?> takes attributes");
    }
    for (const pugi::xml_attribute attribute : row.first_child().attributes()) {
        const std::string_view name = attribute.name();
        const std::string_view value = attribute.value();
        if (name == "key_code") {
            fields[name] = value;
        } else if (name == "new_canvas") {
            // as_bool goes by the first character: "1", "true" and "yes" give 1, and "0" or "no"
            // give 0.
            fields[name] = attribute.as_bool() ? 1 : 0;
        } else if (name == "type" && (value == "Common" || value == "Normal")) {
            fields[name] = value == "Common" ? 1 : 0;
        } else {
            // Also reached by a known name with a wrong value, such as type="Large".
            throw source.ErrorAt(instruction, fmt::format("<?bundle?> does not take {}=\"{}\"", name, value));
        }
    }
    return fields;
}

}  // namespace

void AddTemplates(const Workshop& shop) {
    for (const Source& source : shop.sources.Load("templates", ".xml")) {
        shop.problems.Attempt([&] {
            pugi::xml_document document;
            source.ParseXml(document);
            const bool developer = document.select_node("//processing-instruction('developer')").node();
            // Leaves before the checks, so a developer template that is not packed cannot raise
            // problems either.
            if (developer && !shop.content.developerTools) return;
            CheckNames(shop, source, document);
            shop.content.items.push_back({AssetKind::Template, source.Name(), source.text,
                                          source.PathWithoutExtension(), CatalogueFields(source, document)});
        });
    }
}

}  // namespace packer
