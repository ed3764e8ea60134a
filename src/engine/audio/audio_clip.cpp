/*
 * Makes clip handles that share one ClipData per packed asset, so handles to the same sound
 * compare equal and share its decoded samples. Find and FromText both end in From, which keeps the
 * table; FromBytes bypasses it and makes new data at each call.
 */
#include "engine/audio/audio_clip.h"

#include <map>

#include "engine/audio/clip_data.h"
#include "engine/core/log.h"
#include "engine/io/resources.h"

namespace engine {

AudioClip AudioClip::Find(std::string_view name) {
    return From(Resources::Find(AssetKind::Sound, name));
}

AudioClip AudioClip::From(const Asset& asset) {
    // Weak, so the table keeps no sound in memory: the data goes with its last handle.
    static std::map<std::string, std::weak_ptr<ClipData>> inUse;
    AudioClip clip;
    if (!asset) return clip;
    std::weak_ptr<ClipData>& known = inUse[asset.Name()];
    clip.data_ = known.lock();
    // Another asset may have come to bear this name. It then gets new data, while older handles
    // keep theirs.
    if (!clip.data_ || !clip.data_->IsOf(asset)) known = clip.data_ = std::make_shared<ClipData>(asset);
    return clip;
}

AudioClip AudioClip::FromBytes(std::string name, std::string bytes) {
    AudioClip clip;
    clip.data_ = std::make_shared<ClipData>(std::move(name), std::move(bytes));
    // Length makes the data load now, and 0 means that it could not be decoded.
    return clip.Length() > 0 ? clip : AudioClip();
}

std::string AudioClip::Name() const {
    const std::string fullName = ToText();
    // Without a slash, rfind gives npos, which plus 1 wraps to 0 and keeps the whole name.
    return fullName.substr(fullName.rfind('/') + 1);
}

double AudioClip::Length() const {
    return data_ ? data_->Length() : 0;
}

AudioClip AudioClip::FromText(std::string_view name) {
    AudioClip clip = Find(name);
    if (!clip && !name.empty()) throw Error(Format("unknown sound '{}'", name));
    return clip;
}

std::string AudioClip::ToText() const {
    return data_ ? data_->FullName() : std::string();
}

}  // namespace engine
