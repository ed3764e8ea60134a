#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/io/asset.h"

namespace engine {

class ClipData;

// A cheap, nullable handle to a sound. Nothing is read until it is first played or measured.
class AudioClip {
public:
    AudioClip() = default;

    // By the packed object's full name; empty when there is none.
    static AudioClip Find(std::string_view name);
    // A sound taken out of a bundle; empty for an empty asset.
    static AudioClip From(const Asset& asset);
    // An Ogg, MP3 or WAV file in memory; empty when it cannot be decoded. Only Ogg can be without an audio device.
    static AudioClip FromBytes(std::string name, std::string bytes);

    explicit operator bool() const { return data_ != nullptr; }
    bool operator==(const AudioClip&) const = default;

    // The last segment of the full name: "Sound_Click_Button".
    std::string Name() const;
    // In seconds; 0 for an empty handle or a damaged sound.
    double Length() const;

    // As a template field. An unknown name throws.
    static AudioClip FromText(std::string_view name);
    std::string ToText() const;

private:
    friend class Voice;

    std::shared_ptr<ClipData> data_;
};

}  // namespace engine
