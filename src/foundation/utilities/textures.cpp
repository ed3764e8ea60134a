/*
 * Loads, saves, crops, resizes and fills textures. The operations that make pixels follow one
 * path: check the arguments, read the source through PixelAt, and let Paint build a new texture
 * from a function giving the colour at each place. Source textures are left unchanged. Coordinates
 * count from the bottom left, and only PixelAt and Paint deal with the stored order of rows, which
 * starts at the top.
 */
#include "foundation/utilities/textures.h"

#include "engine/render/capture.h"
#include "foundation/utilities/files.h"

namespace Vostrel::Utilities {
namespace {

// Colours stay premultiplied throughout, as pictures hold them, so that a clear pixel never tints its neighbours.
// A place outside the picture reads as the nearest edge.
Color PixelAt(const Picture& picture, int x, int y) {
    // Turns y over: in a picture 4 high, y 0 is stored row 3.
    const int row = picture.height - 1 - Clamp(y, 0, picture.height - 1);
    const std::uint8_t* pixel = &picture.rgba[4 * (row * picture.width + Clamp(x, 0, picture.width - 1))];
    return Color::FromBytes(pixel[0], pixel[1], pixel[2], pixel[3]);
}

// Goes from the highest y down, because pixels are appended in stored order, top row first.
// Clamping keeps each channel within a byte.
TexturePtr Paint(int width, int height, const std::function<Color(int x, int y)>& colorAt) {
    Picture picture{width, height, {}};
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) {
            const Color color = colorAt(x, y);
            for (const float channel : {color.r, color.g, color.b, color.a}) {
                picture.rgba.push_back(static_cast<std::uint8_t>(RoundToInt(Clamp01(channel) * 255)));
            }
        }
    }
    return Texture::FromPicture(std::move(picture));
}

// Logs and gives null, so that a caller can refuse in a single return.
TexturePtr Refuse(std::string_view operation) {
    Log::Error(Format("({}) Params are not valid!", operation));
    return nullptr;
}

// Blends along x in the rows below and above, then between the two. At x 2.25, column 2 counts for
// 0.75 and column 3 for 0.25. On a whole coordinate both neighbours are the same pixel.
Color Bilinear(const Picture& picture, Vec2 at) {
    const auto alongRow = [&](int y) {
        return Lerp(PixelAt(picture, FloorToInt(at.x), y), PixelAt(picture, CeilToInt(at.x), y),
                    at.x - std::floor(at.x));
    };
    return Lerp(alongRow(FloorToInt(at.y)), alongRow(CeilToInt(at.y)), at.y - std::floor(at.y));
}

// Each pixel the area touches counts in full: x from 1.5 to 3 takes columns 1 and 2. The upper
// bounds stop at the picture's edge, so that edge pixels are not counted twice.
Color AverageOf(const Picture& picture, Rect area) {
    Color sum = Color::Clear();
    int count = 0;
    for (int y = FloorToInt(area.min.y); y < std::min(CeilToInt(area.max.y), picture.height); ++y) {
        for (int x = FloorToInt(area.min.x); x < std::min(CeilToInt(area.max.x), picture.width); ++x) {
            sum = sum + PixelAt(picture, x, y);
            ++count;
        }
    }
    return sum * (1.f / count);
}

}  // namespace

TexturePtr BytesToTexture2D(std::string_view data) {
    return data.empty() ? nullptr : Texture::Decode(data);
}

TexturePtr FileToTexture2D(std::string_view filePath) {
    if (FileExist(filePath)) return BytesToTexture2D(ReadAllBytes(filePath));
    Log::Error(Format("(FileToTexture2D) File not exist! {}", filePath));
    return nullptr;
}

Sprite Texture2DToSprite(const TexturePtr& texture) {
    // Only logs; the null texture is still passed on.
    if (!texture) Log::Error("(Texture2DToSprite) Tex is null!");
    return Sprite::FromTexture(texture);
}

Sprite BytesToSprite(std::string_view data) {
    return Sprite::FromTexture(BytesToTexture2D(data));
}

void ToTexture2DFile(const TexturePtr& texture, std::string_view filepath, bool isJPG) {
    if (!texture) return Log::Error("(ToTexture2DFile) Tex is null!");
    const auto picture = texture->Pixels();
    WriteAllBytes(filepath, isJPG ? Capture::EncodeJpeg(*picture) : Capture::EncodePng(*picture));
}

TexturePtr CropTexture2D(const TexturePtr& texture, int x, int y, int w, int h) {
    // Null is tested before the texture is read. Subtracting x from the width, rather than adding
    // it to w, cannot overflow once x is known not to be negative.
    if (!texture || w < 1 || h < 1 || x < 0 || y < 0 || w > texture->Width() - x || h > texture->Height() - y) {
        return Refuse("CropTexture2D");
    }
    const auto picture = texture->Pixels();
    return Paint(w, h, [&](int column, int row) { return PixelAt(*picture, x + column, y + row); });
}

TexturePtr CropTexture2DCenter(const TexturePtr& texture, int w, int h, bool getMinSizeIfWidthHeightOver) {
    if (!texture) return nullptr;
    const int width = texture->Width();
    const int height = texture->Height();
    if ((w > width || h > height) && !getMinSizeIfWidthHeightOver) return Refuse("CropTexture2DCenter");
    w = std::min(w, width);
    h = std::min(h, height);
    // Halves are rounded down, so with an odd remainder the extra pixel is left out on the right
    // or the top: 4 out of 5 starts at 0. The result always lies inside the texture.
    return CropTexture2D(texture, width / 2 - w / 2, height / 2 - h / 2, w, h);
}

TexturePtr CropCenterSquare(const TexturePtr& texture, int size, bool getMinSizeIfWidthHeightOver) {
    if (!texture) return nullptr;
    // Asking for 300 from a texture of 200 by 100 gives 100, or a refusal without the flag. The
    // square then fits both sides, so the next call needs no leave to shrink it.
    const int fitting = std::min({size, texture->Width(), texture->Height()});
    if (fitting < size && !getMinSizeIfWidthHeightOver) return Refuse("CropCenterSquare");
    return CropTexture2DCenter(texture, fitting, fitting, false);
}

TexturePtr ResizeTexture(const TexturePtr& source, ImageFilterMode filterMode, float scale) {
    if (!source) return Refuse("ResizeTexture");
    const int width = RoundToInt(source->Width() * scale);
    const int height = RoundToInt(source->Height() * scale);
    // A small scale can round a side down to 0, which is refused.
    if (width < 1 || height < 1) return Refuse("ResizeTexture");

    const auto picture = source->Pixels();
    const auto inSource = [&](int x, int y) {
        // Divides by the rounded size, so the far edge of the result meets the far edge of the
        // source. From 100 to 50 wide, x 10 reads from 20. The cast avoids whole-number division.
        return Vec2{float(x) / width * picture->width, float(y) / height * picture->height};
    };
    return Paint(width, height, [&](int x, int y) {
        const Vec2 at = inSource(x, y);
        if (filterMode == ImageFilterMode::Biliner) return Bilinear(*picture, at);
        // The area reaches to where the next pixel starts, so at scale 0.25 each result pixel
        // averages a block of 4 by 4.
        if (filterMode == ImageFilterMode::Average) return AverageOf(*picture, {at, inSource(x + 1, y + 1)});
        // Rounding can land one past the edge when enlarging: from 2 to 8 wide, x 7 gives 1.75 and
        // so column 2, which PixelAt brings back to 1.
        return PixelAt(*picture, RoundToInt(at.x), RoundToInt(at.y));
    });
}

TexturePtr CreateTexture2DSolidColor(int width, int height, Color color) {
    if (width < 1 || height < 1) return Refuse("CreateTexture2DSolidColor");
    // Premultiplies the colour: red 1 at alpha 0.5 is stored as red 0.5, and the alpha stays 0.5.
    return Paint(width, height, [&](int, int) { return color.WithAlpha(1) * color.a; });
}

BoxStyle CreateSimpleBackgroundBox(Color color) {
    return {Sprite::FromTexture(CreateTexture2DSolidColor(2, 2, color))};
}

}  // namespace Vostrel::Utilities
