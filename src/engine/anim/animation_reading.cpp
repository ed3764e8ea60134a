/*
 * Reads animations from JSON into tracks that each drive one channel. A fresh AnimationReader
 * handles one animation: it first copies the one named by "from", then applies the settings, then
 * the tracks, and at the end works out the duration and the waves that depend on it.
 * AnimationSet::Read adds the results in the order listed, so "from" can name only an animation
 * that came before. Errors are wrapped on the way out with the animation's name, and with the
 * track's if one was being read.
 */
#include <algorithm>
#include <map>
#include <set>

#include "engine/anim/animation.h"
#include "engine/core/json.h"

namespace engine {
namespace {

const std::vector<Channel>& ChannelsNamed(const std::string& name) {
    using enum Channel;
    static const std::map<std::string, std::vector<Channel>> kChannels = {
        {"x", {X}},           {"y", {Y}},
        {"move", {X, Y}},     {"rot", {Rot}},
        {"scaleX", {ScaleX}}, {"scaleY", {ScaleY}},
        {"alpha", {Alpha}},   {"scale", {ScaleX, ScaleY}},
        {"fill", {Fill}},     {"color", {Red, Green, Blue, ColorAlpha}},
        {"active", {Active}}, {"sprite", {Sprite}},
    };
    const auto found = kChannels.find(name);
    if (found == kChannels.end()) throw Error(Format("no channel \"{}\"", name));
    return found->second;
}

Ease ReadEase(const Json& json) {
    const std::optional<Ease> ease = ParseEnum<Ease>(json.AsString());
    if (!ease) throw Error(Format("no ease {}", json.Write()));
    return *ease;
}

void Stretch(Animation& animation, float factor) {
    for (Animation::Marker& event : animation.events) event.time *= factor;
    for (Track& track : animation.tracks) {
        track.period *= factor;
        for (Track::Key& key : track.keys) key.time *= factor;
    }
}

/// Turns the JSON of one animation into tracks of single numbers.
class AnimationReader {
public:
    AnimationReader(AnimationSet& set, const AnimationSet::TargetFinder& findTarget)
        : set_(set), findTarget_(findTarget) {}

    Animation Read(const std::string& name, const Json& json) {
        static const std::set<std::string> kSettings = {"duration", "ease", "events", "from", "loop", "next"};

        // The copy overwrites the whole animation, so it must come before the name and the
        // settings.
        if (!json["from"].IsNull()) CopyFrom(json["from"].AsString());
        animation_.name = name;
        // Comes before the tracks: stretching must touch only copied keys, and new keys need the
        // default ease.
        ReadSettings(json);
        for (const auto& [trackName, track] : json.Members()) {
            if (kSettings.contains(trackName)) continue;
            try {
                ReadTracks(trackName, track);
            } catch (const std::exception& error) {
                throw Error(Format("track \"{}\": {}", trackName, error.what()));
            }
        }
        // The search starts from the copied duration, so it can lengthen a copy but not shorten
        // it.
        if (json["duration"].IsNull()) ReachLastKey();
        // The duration is final only here. With 2 s and 4 cycles the period is 0.5 s.
        for (auto& [wave, cycles] : countedWaves_) {
            wave.period = animation_.duration / cycles;
            animation_.tracks.push_back(wave);
        }
        // Stretching may have rounded an event at the very end to just beyond it.
        for (Animation::Marker& event : animation_.events) event.time = std::min(event.time, animation_.duration);
        return animation_;
    }

private:
    void CopyFrom(const std::string& name) {
        const Animation* original = set_.Find(name);
        if (!original) throw Error(Format("\"{}\" is not listed before it", name));
        animation_ = *original;
    }

    void ReadSettings(const Json& json) {
        if (!json["duration"].IsNull()) {
            const float duration = json["duration"].AsFloat();
            if (duration < 0) throw Error("the duration is negative");
            if (animation_.duration > 0) Stretch(animation_, duration / animation_.duration);
            animation_.duration = duration;
        }
        if (!json["ease"].IsNull()) ease_ = ReadEase(json["ease"]);
        if (!json["loop"].IsNull()) animation_.loop = json["loop"].AsBool();
        if (!json["next"].IsNull()) animation_.next = json["next"].AsString();
        // Listed events replace the copied ones. The stretch is already done, so their times count
        // in the new duration.
        if (json.Has("events")) animation_.events.clear();
        for (const Json& event : json["events"].Items()) {
            if (event.Items().size() != 2) throw Error("an event is [time, name]");
            animation_.events.push_back({event.Items()[0].AsFloat(), event.Items()[1].AsString()});
        }
        std::ranges::stable_sort(animation_.events, {}, &Animation::Marker::time);
    }

    void ReadTracks(const std::string& name, const Json& json) {
        // Splits at the last dot, so a target's name may hold dots itself: "a.b.rot" is channel
        // rot of "a.b". Without a dot the target is the empty name.
        const std::size_t dot = name.rfind('.');
        const bool hasTarget = dot != std::string::npos;
        const int target = findTarget_(hasTarget ? name.substr(0, dot) : "");
        if (target < 0) return;
        for (Channel channel : ChannelsNamed(hasTarget ? name.substr(dot + 1) : name)) {
            // A new track takes the place of one with the same target number and channel, and a
            // null track only removes it.
            std::erase_if(animation_.tracks,
                          [&](const Track& t) { return t.target == target && t.channel == channel; });
            if (json.IsNull()) continue;
            Track track;
            track.target = target;
            track.channel = channel;
            if (json.Has("wave")) {
                AddWave(track, json);
            } else {
                AddKeys(track, json);
            }
        }
    }

    void AddWave(Track track, const Json& json) {
        track.waveSize = ReadValue(json["wave"], track.channel);
        // Without "around", a wave swings about the channel's value in a fresh Pose: 1 for scales,
        // 0 for positions.
        track.waveCentre = json.Has("around") ? ReadValue(json["around"], track.channel) : Pose()[track.channel];
        if (json.Has("phase")) track.wavePhase = json["phase"].AsFloat();
        if (json.Has("period")) {
            track.period = json["period"].AsFloat();
            animation_.tracks.push_back(track);
        } else {
            countedWaves_.emplace_back(track, json.Has("cycles") ? json["cycles"].AsFloat() : 1);
        }
    }

    void AddKeys(Track track, const Json& json) {
        const bool repeats = json.Has("repeat");
        const Json& keys = repeats ? json["repeat"] : json;
        // A first item that is no array means one constant value: [3, 4] is a pair, while [[0, 3],
        // [1, 4]] is two keys. The constant becomes a single key at 0.
        if (keys.Items().empty() || !keys.Items().front().IsArray()) {
            track.keys.push_back({0, ReadValue(keys, track.channel)});
        } else {
            for (const Json& key : keys.Items()) track.keys.push_back(ReadKey(key, track.channel));
        }
        // Track::Apply finds its place by binary search and needs sorted keys. Equal times pass,
        // and make the value jump.
        if (!std::ranges::is_sorted(track.keys, {}, &Track::Key::time)) throw Error("the keys are not in rising time");
        if (repeats) track.period = track.keys.back().time;
        animation_.tracks.push_back(std::move(track));
    }

    Track::Key ReadKey(const Json& json, Channel channel) {
        const std::vector<Json>& items = json.Items();
        if (items.size() != 2 && items.size() != 3) throw Error("a key is [time, value] or [time, value, ease]");
        const Ease ease = items.size() == 3 ? ReadEase(items[2]) : ease_;
        const bool isSwitch = channel == Channel::Sprite || channel == Channel::Active;
        // A number between two sprites, or between on and off, means nothing, so switches ignore
        // the ease and step.
        return {items[0].AsFloat(), ReadValue(items[1], channel), isSwitch ? Ease::Step : ease};
    }

    float ReadValue(const Json& json, Channel channel) {
        switch (channel) {
            case Channel::X:
            case Channel::ScaleX:
                return ReadPair(json).x;
            case Channel::Y:
            case Channel::ScaleY:
                return ReadPair(json).y;
            case Channel::Red:
            case Channel::Green:
            case Channel::Blue:
            case Channel::ColorAlpha: {
                Pose pose;
                pose.SetTint(Color::FromText(json.AsString()));
                return pose[channel];
            }
            case Channel::Active:
                return json.AsBool() ? 1 : 0;
            case Channel::Sprite:
                return static_cast<float>(set_.SpriteNumber(json.AsString()));
            default:
                return json.AsFloat();
        }
    }

    // A wave with a period of its own counts for one round. Counted waves are not among the tracks
    // yet, as they need the result.
    void ReachLastKey() {
        float& duration = animation_.duration;
        if (!animation_.events.empty()) duration = std::max(duration, animation_.events.back().time);
        for (const Track& track : animation_.tracks) {
            duration = std::max(duration, track.keys.empty() ? track.period : track.keys.back().time);
        }
    }

    AnimationSet& set_;
    const AnimationSet::TargetFinder& findTarget_;
    Animation animation_;
    // Belongs to the reader, so "from" does not pass it on; copied keys keep the eases that they
    // were read with.
    Ease ease_ = Ease::InOutSine;
    // Waves given as cycles, which wait until the duration is known.
    std::vector<std::pair<Track, float>> countedWaves_;
};

}  // namespace

Vec2 ReadPair(const Json& json) {
    if (json.Items().size() == 2) return {json.Items()[0].AsFloat(), json.Items()[1].AsFloat()};
    return {json.AsFloat(), json.AsFloat()};
}

void AnimationSet::Read(const Json& animations, const TargetFinder& findTarget) {
    for (const auto& [name, json] : animations.Members()) {
        if (json.IsNull()) continue;
        try {
            // The animation is added only once it is read, so "from" can't reach the one being
            // read. Adding may move the others in memory, so pointers from Find must not be kept
            // across this call.
            animations_.push_back(AnimationReader(*this, findTarget).Read(name, json));
        } catch (const std::exception& error) {
            throw Error(Format("animation \"{}\": {}", name, error.what()));
        }
    }
}

}  // namespace engine
