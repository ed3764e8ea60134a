/*
 * Draws the screen or a single node into a picture through the window's renderer, and encodes
 * pictures as PNG or JPEG in memory. Both formats share Encode, which hands a straight-alpha copy
 * of the pixels to an SDL surface and gathers the saver's output in a string. SaveScreen chains
 * drawing, encoding and writing, and turns their exceptions into a logged false.
 */
#include "engine/render/capture.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/io/files.h"
#include "engine/render/gl/gl_window.h"
#include "engine/render/gl/renderer.h"
#include "engine/render/image_library.h"
#include "engine/render/screen.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

// Undoes premultiplied alpha: 64 at alpha 128 becomes 64 * 255 / 128 = 127. Alpha 0 would divide
// by zero and 255 changes nothing, so both are skipped; a colour above its alpha is capped at 255.
std::vector<std::uint8_t> WithStraightAlpha(std::vector<std::uint8_t> rgba) {
    for (std::uint8_t *pixel = rgba.data(), *end = pixel + rgba.size(); pixel < end; pixel += 4) {
        if (pixel[3] == 0 || pixel[3] == 255) continue;
        for (int i = 0; i < 3; ++i) pixel[i] = std::uint8_t(std::min(pixel[i] * 255 / pixel[3], 255));
    }
    return rgba;
}

// SDL expects the number of objects written, not of bytes, and takes a smaller count as a failure.
std::size_t AppendToString(SDL_RWops* stream, const void* bytes, std::size_t size, std::size_t count) {
    static_cast<std::string*>(stream->hidden.unknown.data1)->append(static_cast<const char*>(bytes), size * count);
    return count;
}

template <class Save>
std::string Encode(const Picture& picture, Save save) {
    std::vector<std::uint8_t> pixels = WithStraightAlpha(picture.rgba);
    // The surface borrows `pixels` instead of copying them, so the vector has to outlive it.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), picture.width, picture.height, 32, picture.width * 4,
                                           SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);

    std::string bytes;
    SDL_RWops stream{};
    stream.write = AppendToString;
    stream.hidden.unknown.data1 = &bytes;
    if (!surface || save(surface.get(), &stream) != 0) {
        throw Error(Format("The picture cannot be encoded: {}", SDL_GetError()));
    }
    return bytes;
}

}  // namespace

Picture Capture::OfScreen(int scale) {
    return GlWindow::AnyRenderer().DrawToPicture(DrawOrder::Collect(), Screen::Size(), float(scale), Color::Black());
}

Picture Capture::OfNode(Node& node) {
    const Rect box = node.LocalRect();
    const auto graphics = DrawOrder::Collect(node, {.origin = -box.min}, {{}, box.Size()});
    return GlWindow::AnyRenderer().DrawToPicture(graphics, box.Size(), 1, Color::Clear());
}

std::string Capture::EncodePng(const Picture& picture) {
    return Encode(picture,
                  [](SDL_Surface* surface, SDL_RWops* stream) { return Images().SavePNG_RW(surface, stream, 0); });
}

std::string Capture::EncodeJpeg(const Picture& picture, int quality) {
    return Encode(picture, [&](SDL_Surface* surface, SDL_RWops* stream) {
        return Images().SaveJPG_RW(surface, stream, 0, quality);
    });
}

bool Capture::SaveScreen(const std::string& path, int scale) {
    try {
        Files::Write(path, EncodePng(OfScreen(scale)));
        return true;
    } catch (const std::exception& error) {
        Log::Error(Format("No screenshot was saved to {}: {}", path, error.what()));
        return false;
    }
}

}  // namespace engine
