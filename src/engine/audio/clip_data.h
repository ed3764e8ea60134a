#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/io/asset.h"

struct Mix_Chunk;

namespace engine {

// What the handles of one clip share: its file and, for a short one that has been heard, its decoded samples.
class ClipData {
public:
    explicit ClipData(Asset asset) : name_(asset.Name()), asset_(std::move(asset)) {}
    ClipData(std::string name, std::string bytes) : name_(std::move(name)), bytes_(std::move(bytes)) {}

    const std::string& FullName() const { return name_; }
    bool IsOf(const Asset& asset) const { return asset_ == asset; }
    const std::string& Bytes() const { return bytes_; }

    double Length();
    // Music is decoded as it plays: decoding it whole would stall a frame and take megabytes.
    bool IsStreamed();
    // Null without a device.
    Mix_Chunk* Chunk();

private:
    void Load();

    std::string name_;
    Asset asset_;
    std::string bytes_;
    std::optional<double> length_;
    bool streamed_ = false;
    std::shared_ptr<Mix_Chunk> chunk_;
};

}  // namespace engine
