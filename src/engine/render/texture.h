#pragma once

#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/asset.h"

namespace engine {

/// Pixels in memory: RGBA bytes with premultiplied alpha, the top row first, rows not padded.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

/// An unchanging picture to draw from. It needs no GL: an atlas page stays on disk until somebody asks for its pixels.
class Texture {
public:
    /// Decodes a PNG or JPEG. Null, with the reason in `error`, when it is damaged or larger than 4096 a side.
    static TexturePtr Decode(std::string_view bytes, std::string* error = nullptr);
    static TexturePtr FromPicture(Picture picture);
    static TexturePtr FromPage(Asset page, int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }

    /// Never null. A page is unpacked anew for each call and not kept, so that once it is uploaded it costs no memory
    /// here. A damaged page is logged as an error and comes back transparent.
    std::shared_ptr<const Picture> Pixels() const;
    /// The pixels in bands of `rows` rows, top first, for uploading: a page is never unpacked whole. A picture in
    /// memory comes as one band. A damaged page is logged, and then comes again as transparent bands.
    void ForEachBand(int rows, const std::function<void(int top, const Picture& band)>& take) const;
    /// The pixels without taking them: what UnpackAhead makes, waited for, stays for the next Pixels or ForEachBand.
    std::shared_ptr<const Picture> KeptPixels() const;
    /// Starts unpacking a page on other threads for an upload that is coming soon: the next Pixels or ForEachBand
    /// takes what they made, whole. Nothing for a picture in memory, or while it is under way.
    void UnpackAhead() const;

    /// The renderer's copy, which is dropped with the texture.
    std::shared_ptr<void> uploaded;

private:
    Texture(int width, int height) : width_(width), height_(height) {}

    int width_;
    int height_;
    Asset page_;
    std::shared_ptr<const Picture> picture_;
    mutable std::shared_future<std::shared_ptr<const Picture>> ahead_;
};

}  // namespace engine
