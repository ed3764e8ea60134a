#pragma once

#include "engine/engine.h"

namespace Vostrel {

ENUM(ImageFilterMode, Nearest, Biliner, Average);

// The look of a developer overlay's box.
struct BoxStyle {
    Sprite background;
    TextAlign align = TextAlign::Center;
};

// Rows count from the bottom here. Bad arguments are logged and give no texture.
namespace Utilities {

// Nothing for bytes that are no PNG or JPEG.
TexturePtr BytesToTexture2D(std::string_view data);
TexturePtr FileToTexture2D(std::string_view filePath);
Sprite Texture2DToSprite(const TexturePtr& texture);
Sprite BytesToSprite(std::string_view data);
void ToTexture2DFile(const TexturePtr& texture, std::string_view filepath, bool isJPG);

TexturePtr CropTexture2D(const TexturePtr& texture, int x, int y, int w, int h);
TexturePtr CropTexture2DCenter(const TexturePtr& texture, int w, int h, bool getMinSizeIfWidthHeightOver);
TexturePtr CropCenterSquare(const TexturePtr& texture, int size, bool getMinSizeIfWidthHeightOver);
TexturePtr ResizeTexture(const TexturePtr& source, ImageFilterMode filterMode, float scale);

TexturePtr CreateTexture2DSolidColor(int width, int height, Color color);
BoxStyle CreateSimpleBackgroundBox(Color color);

}  // namespace Utilities
}  // namespace Vostrel
