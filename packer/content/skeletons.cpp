/*
 * Packs each skeleton's source text and checks that the sprites it can show exist. It takes two
 * passes, because a skeleton may extend one that is read after it: the first parses every file
 * into a map, the second merges each with its bases and looks up the sprites. The merged form
 * serves the check only and is not packed. The atlases' sprites must be in the content before this
 * step runs.
 */
#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "packer/content/content.h"

namespace packer {
namespace {

using namespace engine;
namespace json = boost::json;

struct SkeletonFile {
    // Borrowed from the list of sources in AddSkeletons, which has to outlive the map and must not
    // grow meanwhile.
    const Source* source;
    json::object json;
};

using SkeletonFiles = std::map<std::string, SkeletonFile>;

/// Every text within a value, at any depth.
void CollectTexts(const json::value& value, std::set<std::string>& texts) {
    // Numbers, nulls and objects add nothing; an object's "sprite" is fetched by AddMember
    // instead.
    if (value.is_string()) texts.emplace(value.get_string());
    if (!value.is_array()) return;
    for (const json::value& element : value.get_array()) CollectTexts(element, texts);
}

// An absent member, or one that is not an object, gives a shared empty object, so callers can loop
// over the result without a test. Being static, it outlives the call.
const json::object& Members(const json::object& parent, std::string_view key) {
    static const json::object kNone;
    const json::value* member = parent.if_contains(key);
    return member && member->is_object() ? member->get_object() : kNone;
}

// A null removes a member, two objects merge, and anything else replaces. Over {"a": {"x": 1, "y":
// 2}}, the change {"a": {"x": null}} leaves {"a": {"y": 2}}. An object for a key that the base
// lacks is copied whole, with the nulls in it.
void Overlay(json::object& base, const json::object& changes) {
    for (const auto& [key, value] : changes) {
        if (value.is_null()) {
            base.erase(key);
        } else if (value.is_object() && base[key].is_object()) {
            Overlay(base[key].get_object(), value.get_object());
        } else {
            base[key] = value;
        }
    }
}

/// The sprites that a skeleton can show, and the atlases in which it looks for them.
class SpriteUse {
public:
    SpriteUse(const SkeletonFile& file, const SkeletonFiles& files) {
        const json::object merged = Flatten(file, files, 0);
        for (const auto& part : Members(merged, "parts")) AddMember(part.value(), "sprite", wanted_);
        for (const auto& animation : Members(merged, "animations")) AddTracks(animation.value());
        for (const auto& skin : Members(merged, "skins")) AddSkin(skin.value());
    }

    std::vector<std::string> Missing(const std::set<std::string>& sprites) const {
        std::vector<std::string> missing;
        for (const std::string& name : wanted_) {
            const auto inAtlas = [&](const std::string& atlas) { return sprites.contains(atlas + "/" + name); };
            // No sprite is needed for an empty name or for one that a skin replaces, and a full
            // name such as "common/coin1" is found without the skeleton's atlases.
            if (name.empty() || replaced_.contains(name) || sprites.contains(name)) continue;
            if (std::none_of(atlases_.begin(), atlases_.end(), inAtlas)) missing.push_back(name);
        }
        return missing;
    }

private:
    static void AddMember(const json::value& owner, std::string_view key, std::set<std::string>& texts) {
        if (owner.is_object() && owner.get_object().contains(key)) CollectTexts(owner.at(key), texts);
    }

    json::object Flatten(const SkeletonFile& file, const SkeletonFiles& files, size_t depth) {
        // Gathered at every level of the chain, so a base's atlases still count after an extending
        // skeleton has overlaid "atlas" with its own.
        if (const json::value* atlas = file.json.if_contains("atlas")) CollectTexts(*atlas, atlases_);
        const json::value* extends = file.json.if_contains("extends");
        if (!extends) return file.json;
        const auto base = extends->is_string() ? files.find(std::string(extends->get_string())) : files.end();
        if (base == files.end()) throw file.source->ErrorAbout("extends", "extends a skeleton that does not exist");
        // A chain without a loop passes through each file once at most, so its depth stays below
        // the number of files. Two skeletons that extend each other get to depth 3 and are stopped
        // there.
        if (depth > files.size()) throw file.source->ErrorAbout("extends", "extends itself");
        json::object merged = Flatten(base->second, files, depth + 1);
        Overlay(merged, file.json);
        return merged;
    }

    void AddTracks(const json::value& animation) {
        if (!animation.is_object()) return;
        for (const auto& [name, track] : animation.get_object()) {
            if (name.ends_with(".sprite")) AddTrack(track);
        }
    }

    // A track is a single value, a list of keys, or an object that wraps either in "repeat". Of a
    // key only the second element counts: [[0, "a"], [1, "b"]] wants "a" and "b".
    void AddTrack(const json::value& track) {
        if (track.is_object() && track.get_object().contains("repeat")) return AddTrack(track.at("repeat"));
        if (!track.is_array()) return CollectTexts(track, wanted_);
        for (const json::value& key : track.get_array()) {
            if (key.is_array() && key.get_array().size() > 1) CollectTexts(key.at(1), wanted_);
        }
    }

    // A replacement may be a text, a list of texts or an object with a "sprite". The entry called
    // "atlas" adds places to search, not sprites to find.
    void AddSkin(const json::value& skin) {
        if (!skin.is_object()) return;
        for (const auto& [name, replacement] : skin.get_object()) {
            CollectTexts(replacement, name == "atlas" ? atlases_ : wanted_);
            AddMember(replacement, "sprite", wanted_);
            replaced_.emplace(name);
        }
    }

    std::set<std::string> atlases_;
    std::set<std::string> wanted_;
    std::set<std::string> replaced_;
};

// A rig that others extend may leave sprites for them to supply.
bool IsExtended(const std::string& name, const SkeletonFiles& files) {
    // Counts direct extension, by exact name.
    return std::any_of(files.begin(), files.end(), [&](const auto& other) {
        const json::value* extends = other.second.json.if_contains("extends");
        return extends && extends->is_string() && extends->get_string() == name;
    });
}

}  // namespace

void AddSkeletons(const Workshop& shop) {
    const std::vector<Source> sources = shop.sources.Load("skeletons", ".json");
    SkeletonFiles files;
    for (const Source& source : sources) {
        shop.problems.Attempt([&] {
            const json::value json = source.ParseJson();
            if (!json.is_object()) throw source.ErrorAt(1, "a skeleton is a JSON object");
            files[source.Name()] = {&source, json.get_object()};
            shop.content.items.push_back(
                {AssetKind::Skeleton, source.Name(), source.text, source.PathWithoutExtension()});
        });
    }
    for (const auto& [name, file] : files) {
        shop.problems.Attempt([&] {
            // Built before the test for extension, so that a rig that others extend is still
            // refused when its own "extends" is broken or circular.
            const SpriteUse use(file, files);
            if (IsExtended(name, files)) return;
            for (const std::string& sprite : use.Missing(shop.content.sprites)) {
                shop.problems.Add(file.source->ErrorAbout(sprite, fmt::format("there is no sprite \"{}\"", sprite)));
            }
        });
    }
}

}  // namespace packer
