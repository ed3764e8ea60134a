/*
 * Turns PNG and JPEG bytes or atlas pages into premultiplied RGBA pixels for an upload. Decoded
 * pictures stay in memory and are shared, while a page is unpacked when its pixels are wanted, or
 * beforehand on another thread through ahead_. Pixels and ForEachBand take that early result away;
 * KeptPixels leaves it for them. Failures to decode come back as null, but a page that cannot be
 * unpacked gives transparent pixels of the expected size. ahead_ changes without a lock, so calls
 * on one page must not overlap across threads.
 */
#include "engine/render/texture.h"

#include <SDL.h>

#include <algorithm>
#include <utility>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/core/fresh_start.h"
#include "engine/core/log.h"
#include "engine/core/side_threads.h"
#include "engine/render/atlas_format.h"
#include "engine/render/image_library.h"

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

#ifdef __GLIBC__
// Pages are unpacked, uploaded and let go again and again. Left to itself the allocator soon serves buffers of that
// size from its heap, where what is freed stays resident; mapped apart, they go back to the system whole. Once the
// renderer is made it holds smaller blocks apart too.
constexpr int kLargestHeapBlock = 1 << 20;
// Initialised for its effect: the threshold is set while the program loads.
[[maybe_unused]] const bool kLargeBlocksMappedApart = mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock) != 0;
// A renderer lowers it, and a window that opens raises it for a while.
const FreshStart::Hook mapLargeBlocksApartAgain([] { mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock); },
                                                FreshStart::Phase::Engine);
#endif

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
constexpr std::string_view kJpegSignature = "\xff\xd8";

// Throws rather than read past the end, which also ends the JPEG walk when no frame turns up. The
// bytes 01 02 give 258.
std::uint32_t BigEndian(std::string_view bytes, size_t offset, size_t length) {
    if (offset + length > bytes.size()) throw AssetError("the picture is cut short");
    std::uint32_t value = 0;
    // Without the cast a signed char of 0xFF would set all the higher bits.
    for (const char byte : bytes.substr(offset, length)) value = value << 8 | static_cast<std::uint8_t>(byte);
    return value;
}

std::uint32_t LongestJpegSide(std::string_view bytes) {
    // A segment's length counts its own two bytes but not the marker's, so a length of 16 moves on
    // by 18.
    for (size_t at = kJpegSignature.size();; at += 2 + BigEndian(bytes, at + 2, 2)) {
        while (BigEndian(bytes, at, 2) == 0xFFFF) ++at;
        const std::uint32_t marker = BigEndian(bytes, at, 2);
        if (marker < 0xFFC0) throw AssetError("the picture is damaged");
        // C4, C8 and CC lie among the frame markers but start no frame.
        const bool startsFrame = marker <= 0xFFCF && marker != 0xFFC4 && marker != 0xFFC8 && marker != 0xFFCC;
        // Marker, length and one byte of sample precision come before the height and width.
        if (startsFrame) return std::max(BigEndian(bytes, at + 5, 2), BigEndian(bytes, at + 7, 2));
    }
}

// The size is taken from the header, before a decoder can allocate whatever a hostile file claims.
std::uint32_t LongestSide(std::string_view bytes) {
    // The signature, then the first chunk's length and type, fill 16 bytes before the width.
    if (bytes.starts_with(kPngSignature)) return std::max(BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4));
    if (bytes.starts_with(kJpegSignature)) return LongestJpegSide(bytes);
    throw AssetError("the picture is neither a PNG nor a JPEG");
}

Picture DecodePicture(std::string_view bytes) {
    if (LongestSide(bytes) > kMaxTextureSide) throw AssetError("the picture is too large");
    const ImageLibrary* images = nullptr;
    try {
        images = &Images();
    } catch (const Error& error) {
        // Decode catches only AssetError, so a library that fails to load must be reported as one.
        throw AssetError(error.what());
    }
    const Surface decoded(images->Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1),
                          SDL_FreeSurface);
    if (!decoded) throw AssetError(SDL_GetError());
    const Surface rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba) throw AssetError(SDL_GetError());

    Picture picture{rgba->w, rgba->h, std::vector<std::uint8_t>(static_cast<size_t>(rgba->w) * rgba->h * 4)};
    const auto* straight = static_cast<const std::uint8_t*>(rgba->pixels);
    for (size_t i = 0; i < picture.rgba.size(); ++i) {
        // Setting the two low bits of the index finds the pixel's alpha byte. Adding 127 rounds to
        // nearest: 200 at alpha 128 becomes 25727 / 255, so 100.
        const int alpha = straight[i | 3];
        picture.rgba[i] = static_cast<std::uint8_t>(i % 4 == 3 ? alpha : (straight[i] * alpha + 127) / 255);
    }
    return picture;
}

}  // namespace

TexturePtr Texture::Decode(std::string_view bytes, std::string* error) {
    try {
        return FromPicture(DecodePicture(bytes));
    } catch (const AssetError& failure) {
        if (error) *error = failure.what();
        return nullptr;
    }
}

TexturePtr Texture::FromPicture(Picture picture) {
    TexturePtr texture(new Texture(picture.width, picture.height));
    texture->picture_ = std::make_shared<const Picture>(std::move(picture));
    return texture;
}

TexturePtr Texture::FromPage(Asset page, int width, int height) {
    TexturePtr texture(new Texture(width, height));
    texture->page_ = std::move(page);
    return texture;
}

void Texture::ForEachBand(int rows, const std::function<void(int top, const Picture& band)>& take) const {
    if (picture_) return take(0, *picture_);
    // Pixels already being unpacked are waited for and come as one band, whatever `rows` says.
    if (ahead_.valid()) return take(0, *Pixels());
    try {
        UnpackPixelsInBands(page_.Read(), width_, height_, rows, take);
    } catch (const AssetError& error) {
        Log::Error(error.what());
        // Starts again from the top, since some bands may already have been taken. With 1000 rows
        // in bands of 256, the last has 232.
        for (int top = 0; top < height_; top += rows) {
            const int height = std::min(rows, height_ - top);
            take(top, Picture{width_, height, std::vector<std::uint8_t>(static_cast<size_t>(width_) * height * 4)});
        }
    }
}

void Texture::UnpackAhead() const {
    if (picture_ || ahead_.valid()) return;
    // The task holds its own copies and never touches the texture. Dropping the last hold on its
    // future waits for it to finish.
    ahead_ = std::async(std::launch::async, [page = page_, width = width_, height = height_] {
        TakeLowestPriority();
        return std::make_shared<const Picture>(UnpackPixels(page.Read(), width, height));
    });
}

std::shared_ptr<const Picture> Texture::KeptPixels() const {
    UnpackAhead();
    if (!ahead_.valid()) return Pixels();
    try {
        return ahead_.get();
    } catch (const AssetError&) {
        // Said once, by the upload that takes them.
        return std::make_shared<const Picture>(
            Picture{width_, height_, std::vector<std::uint8_t>(static_cast<size_t>(width_) * height_ * 4)});
    }
}

std::shared_ptr<const Picture> Texture::Pixels() const {
    if (picture_) return picture_;
    try {
        // Emptied before the wait, so that even a failed result is used up and the next call
        // unpacks anew.
        if (ahead_.valid()) return std::exchange(ahead_, {}).get();
        return std::make_shared<const Picture>(UnpackPixels(page_.Read(), width_, height_));
    } catch (const AssetError& error) {
        Log::Error(error.what());
        return std::make_shared<const Picture>(
            Picture{width_, height_, std::vector<std::uint8_t>(static_cast<size_t>(width_) * height_ * 4)});
    }
}

}  // namespace engine
