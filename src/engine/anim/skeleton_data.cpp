/*
 * Loads skeletons from JSON and prepares them for posing and drawing. Load keeps a cache,
 * ReadDocument merges a file with those it extends, and Read turns the merged document into parts,
 * draw order, animations and skins. Parts are read before the animations, whose tracks refer to
 * them by number. Attachments later turns the sprite numbers handed out while reading into the
 * sprites of one skin.
 */
#include "engine/anim/skeleton_data.h"

#include <algorithm>
#include <set>

#include "engine/core/json.h"
#include "engine/io/resources.h"

namespace engine {
namespace {

// Deeper than this, files that extend each other or parts that hang on each other can only be a circle.
constexpr int kDeepestChain = 64;

// A lone string counts as a list of one, so "a" and ["a"] give the same result.
std::vector<std::string> ReadNames(const Json& json) {
    if (json.IsString()) return {json.AsString()};
    std::vector<std::string> names;
    for (const Json& item : json.Items()) names.push_back(item.AsString());
    return names;
}

// A null stays in place, so that readers can tell what was removed from what never was.
void Overlay(Json& base, const Json& top) {
    for (const auto& [name, value] : top.Members()) {
        // A member with a dot in its name replaces the lower one whole, even when both are
        // objects. Merging would mix the members of the two tracks.
        const bool isTrack = name.find('.') != std::string::npos;
        if (value.IsObject() && base[name].IsObject() && !isTrack) {
            Overlay(base[name], value);
        } else {
            base[name] = value;
        }
    }
}

// Works from the bottom up: the extended file is read first, with all that it extends in turn, and
// then this file is laid over it. The depth ends a circle of files with an error instead of
// endless recursion.
Json ReadDocument(std::string_view name, int depth) {
    if (depth > kDeepestChain) throw Error("it extends itself");
    const Asset asset = Resources::Find(AssetKind::Skeleton, name);
    if (!asset) throw Error(Format("there is no file \"{}\"", name));
    const Json own = Json::Parse(asset.Read());
    if (!own.Has("extends")) return own;

    Json document = ReadDocument(own["extends"].AsString(), depth + 1);
    Json atlases = Json::MakeArray();
    // The file's own atlases go first because FindSprite takes the first match. With "b" here and
    // "a" in the extended file the list is b, a.
    for (const std::string& atlas : ReadNames(own["atlas"])) atlases.Append(atlas);
    for (const std::string& atlas : ReadNames(document["atlas"])) atlases.Append(atlas);
    // This would leave only the file's own atlas member, so the joined list is built before it and
    // written back after it.
    Overlay(document, own);
    document["atlas"] = atlases;
    return document;
}

void CheckMembers(const std::string& part, const Json& json) {
    static const std::set<std::string> kKnown = {"parent", "at",    "rot",   "scale", "sprite",
                                                 "offset", "color", "alpha", "blend", "z"};
    // Without this check a misspelled member would be ignored without a word.
    for (const auto& [member, value] : json.Members()) {
        if (!kKnown.contains(member)) throw Error(Format("part \"{}\" has an unknown member \"{}\"", part, member));
    }
}

// Earlier atlases win. The bare name is tried only when none of them has the sprite.
Sprite FindSprite(const std::string& name, const std::vector<std::string>& atlases) {
    for (const std::string& atlas : atlases) {
        if (const Sprite sprite = Sprite::Find(atlas + "/" + name)) return sprite;
    }
    return Sprite::Find(name);
}

}  // namespace

std::shared_ptr<const SkeletonData> SkeletonData::Load(std::string_view name) {
    struct Cached {
        Asset source;
        std::shared_ptr<const SkeletonData> data;
    };
    static std::map<std::string, Cached> cache;

    // The entry may be created empty here. If reading throws, it keeps what it held before, and a
    // later call tries again.
    Cached& cached = cache[std::string(name)];
    const Asset source = Resources::Find(AssetKind::Skeleton, name);
    // Data outlives the bundle that it came from, but gives way to a newer copy.
    if (cached.data && (!source || source == cached.source)) return cached.data;

    const auto data = std::make_shared<SkeletonData>();
    data->name_ = name;
    try {
        data->Read(ReadDocument(name, 0));
    } catch (const std::exception& error) {
        throw Error(Format("Skeleton \"{}\": {}", name, error.what()));
    }
    cached = {source, data};
    return data;
}

bool SkeletonData::Exists(std::string_view name) {
    return static_cast<bool>(Resources::Find(AssetKind::Skeleton, name));
}

int SkeletonData::FindPart(std::string_view name) const {
    const auto found = std::ranges::find(parts_, name, &Part::name);
    return found == parts_.end() ? -1 : static_cast<int>(found - parts_.begin());
}

std::vector<SkeletonData::Attachment> SkeletonData::Attachments(const std::string& skinName,
                                                                std::vector<std::string>& missing) const {
    const Skin& skin = skins_.at(skinName);
    std::vector<Attachment> attachments;
    for (const std::string& name : animations_.SpriteNames()) {
        const auto found = skin.replacements.find(name);
        // A sprite that the skin doesn't replace is looked up under its own name and keeps the
        // part's offset.
        const Replacement worn = found == skin.replacements.end() ? Replacement{name, {}, {}} : found->second;
        const Sprite sprite = worn.sprite.empty() ? Sprite() : FindSprite(worn.sprite, skin.atlases);
        // An empty name means that nothing is shown, so it isn't reported as missing.
        if (!sprite && !worn.sprite.empty()) missing.push_back(worn.sprite);
        attachments.push_back({sprite, worn.offset, worn.color});
    }
    return attachments;
}

void SkeletonData::Read(const Json& document) {
    if (!document["mix"].IsNull()) mix_ = document["mix"].AsFloat();
    if (!document["scale"].IsNull()) scale_ = document["scale"].AsFloat();
    if (!document["skin"].IsNull()) firstSkin_ = document["skin"].AsString();

    const Json& parts = document["parts"];
    for (const auto& [name, part] : parts.Members()) {
        // A null marks a part that an extending file removed. ReadPart returns the known number
        // for a part already added as someone's parent, so each part enters the draw order once.
        if (!part.IsNull()) drawOrder_.push_back(ReadPart(parts, name, 0));
    }
    // Stable, so parts with equal z keep their order. A missing z counts as 0: parts with z 1,
    // none and -1 are drawn third, second and first.
    std::ranges::stable_sort(drawOrder_, {}, [&](int part) {
        const Json& z = parts[parts_[part].name]["z"];
        return z.IsNull() ? 0 : z.AsFloat();
    });

    animations_.Read(document["animations"], [&](const std::string& name) {
        if (!parts.Has(name)) throw Error(Format("no part \"{}\"", name));
        return FindPart(name);
    });

    // The default skin is the base of all others, which start from a copy of its atlases and
    // replacements.
    const Skin plain = ReadSkin(document["skins"]["default"], {ReadNames(document["atlas"]), {}});
    for (const auto& [name, skin] : document["skins"].Members()) {
        if (!skin.IsNull()) skins_[name] = ReadSkin(skin, plain);
    }
    // Must follow the loop, which also reads "default", on top of itself. It also makes sure that
    // this skin exists when the document has none.
    skins_["default"] = plain;
    if (!HasSkin(firstSkin_)) throw Error(Format("no skin \"{}\"", firstSkin_));
}

// Adds the part after its parent and returns its number. If a hand hangs on an arm and the arm on
// a body, asking for the hand first still gives body 0, arm 1, hand 2. Skeleton::PlaceParts relies
// on this order.
int SkeletonData::ReadPart(const Json& parts, const std::string& name, int depth) {
    if (const int known = FindPart(name); known >= 0) return known;
    // A part in a circle is never added, so the lookup above can't stop the recursion; the depth
    // does.
    if (depth > kDeepestChain) throw Error(Format("part \"{}\" hangs on itself", name));
    const Json& json = parts[name];
    if (!json.IsObject()) throw Error(Format("no part \"{}\"", name));
    CheckMembers(name, json);

    Part part;
    part.name = name;
    if (!json["parent"].IsNull()) part.parent = ReadPart(parts, json["parent"].AsString(), depth + 1);
    if (!json["at"].IsNull()) part.at = ReadPair(json["at"]);
    if (!json["rot"].IsNull()) part.rotation = json["rot"].AsFloat();
    if (!json["scale"].IsNull()) part.scale = ReadPair(json["scale"]);
    if (!json["offset"].IsNull()) part.offset = ReadPair(json["offset"]);
    part.additive = json["blend"] == Json("add");

    Pose pose;
    if (!json["alpha"].IsNull()) pose[Channel::Alpha] = json["alpha"].AsFloat();
    if (!json["color"].IsNull()) pose.SetTint(Color::FromText(json["color"].AsString()));
    if (!json["sprite"].IsNull()) {
        // Pose channels are floats, so the sprite number is stored as one and cast back when
        // drawing.
        pose[Channel::Sprite] = static_cast<float>(animations_.SpriteNumber(json["sprite"].AsString()));
    }

    parts_.push_back(part);
    // Kept in step with parts_: the same index means the same part in both.
    setupPose_.push_back(pose);
    return static_cast<int>(parts_.size()) - 1;
}

SkeletonData::Skin SkeletonData::ReadSkin(const Json& json, Skin below) const {
    Skin skin = std::move(below);
    for (const auto& [name, value] : json.Members()) {
        if (name == "atlas") {
            const std::vector<std::string> own = ReadNames(value);
            // In front of the inherited ones, so the skin's own atlases are searched first.
            skin.atlases.insert(skin.atlases.begin(), own.begin(), own.end());
        } else if (!value.IsNull()) {
            // A string names the sprite to wear instead. An object keeps the original name unless
            // it has a "sprite", so a skin can change just the colour or offset.
            Replacement replacement{value.IsObject() ? name : value.AsString(), {}, {}};
            if (value.Has("sprite")) replacement.sprite = value["sprite"].AsString();
            if (value.Has("offset")) replacement.offset = ReadPair(value["offset"]);
            if (value.Has("color")) replacement.color = Color::FromText(value["color"].AsString());
            skin.replacements[name] = replacement;
        }
    }
    return skin;
}

}  // namespace engine
