/*
 * Reads the rules that send sources to bundles and applies them to the paths of sources. A pattern
 * is compared with a path segment by segment from the front, and what its braces capture is put
 * into the bundle's id and key. The first rule that fits wins, so a narrow rule has to stand
 * before a broad one in bundles.json.
 */
#include "packer/output/bundle_rules.h"

#include <boost/json/value_to.hpp>
#include <map>

#include "engine/core/strings.h"

namespace packer {
namespace {

using namespace engine;
namespace json = boost::json;

constexpr std::string_view kRestaurantPrefix = "Restaurant_";

/// From "{name}" to what it stands for.
using Captures = std::map<std::string, std::string>;

// An absent member gives an empty string, false or an empty list; one of the wrong type throws,
// which the constructor turns into an error of the source.
template <class T>
T Member(const json::value& object, std::string_view key) {
    const json::value* member = object.as_object().if_contains(key);
    return member ? json::value_to<T>(*member) : T();
}

// A capture takes the rest of its segment, and "{id}" only a number.
bool MatchSegment(const std::string& pattern, const std::string& segment, Captures& captures) {
    // Everything from the first brace to the end of the segment is the name, braces included:
    // "Restaurant_{id}" against "Restaurant_4" captures "4" as "{id}".
    const size_t brace = pattern.find('{');
    if (brace == std::string::npos) return pattern == segment;
    // A capture needs at least one character, so "Restaurant_" alone does not match
    // "Restaurant_{id}".
    if (segment.size() <= brace || !segment.starts_with(pattern.substr(0, brace))) return false;
    const std::string name = pattern.substr(brace);
    const std::string value = segment.substr(brace);
    if (name == "{id}" && !Strings::TryParseInt(value)) return false;
    // A name that was captured before keeps its first value and must meet it again:
    // "{name}/{name}" fits "a/a" but not "a/b".
    return captures.emplace(name, value).first->second == value;
}

std::optional<Captures> Match(const std::string& pattern, const std::vector<std::string>& segments) {
    const std::vector<std::string> wanted = Strings::Split(pattern, '/');
    // A shorter pattern is a prefix: "art/{name}" also fits "art/map/tile", with "{name}" as
    // "map".
    if (wanted.size() > segments.size()) return std::nullopt;
    Captures captures;
    for (size_t index = 0; index < wanted.size(); ++index) {
        if (!MatchSegment(wanted[index], segments[index], captures)) return std::nullopt;
    }
    return captures;
}

}  // namespace

int Destination::Restaurant() const {
    if (!bundle.starts_with(kRestaurantPrefix)) return 0;
    // "Restaurant_4/atlas4" is cut to "Restaurant_4" and then to "4"; a rest that is no number
    // counts as no restaurant.
    return Strings::TryParseInt(bundle.substr(0, bundle.find('/')).substr(kRestaurantPrefix.size())).value_or(0);
}

std::string Destination::FileName() const {
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, which yields the whole id.
    return bundle.substr(bundle.rfind('/') + 1);
}

BundleRules::BundleRules(const Source& source) {
    const json::value json = source.ParseJson();
    try {
        version = json::value_to<int>(json.at("version"));
        builtInRestaurants = Member<std::vector<int>>(json, "builtInRestaurants");
        downloadedRestaurants = Member<std::vector<int>>(json, "downloadedRestaurants");
        for (const json::value& rule : json.at("rules").as_array()) {
            rules_.push_back({json::value_to<std::string>(rule.at("from")),
                              {.bundle = json::value_to<std::string>(rule.at("to")),
                               .group = Member<std::string>(rule, "group"),
                               .key = Member<std::string>(rule, "key"),
                               .common = Member<bool>(rule, "common"),
                               .builtIn = Member<bool>(rule, "builtIn")}});
        }
    } catch (const std::exception&) {
        throw source.ErrorAt(1, "needs a version and rules, each with a \"from\" and a \"to\"");
    }
}

std::optional<Destination> BundleRules::Route(const std::string& origin) const {
    const std::vector<std::string> segments = Strings::Split(origin, '/');
    for (const Rule& rule : rules_) {
        const std::optional<Captures> captures = Match(rule.from, segments);
        if (!captures) continue;
        Destination destination = rule.to;
        for (const auto& [name, value] : *captures) {
            // The id takes captures in lower case while the key keeps their case: "Map" turns
            // "ui_{name}" into "ui_map" but the key "{name}" into "Map".
            destination.bundle = Strings::Replace(destination.bundle, name, Strings::ToLower(value));
            destination.key = Strings::Replace(destination.key, name, value);
        }
        return destination;
    }
    return std::nullopt;
}

}  // namespace packer
