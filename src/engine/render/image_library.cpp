#include "engine/render/image_library.h"

#include "engine/core/shared_library.h"

namespace engine {
namespace {

ImageLibrary Load() {
    // The version that the headers describe.
    const SharedLibrary library("libSDL2_image-2.0.so.0");
    ImageLibrary images{};
    library.Find("IMG_Load_RW", images.Load_RW);
    library.Find("IMG_SavePNG_RW", images.SavePNG_RW);
    library.Find("IMG_SaveJPG_RW", images.SaveJPG_RW);
    return images;
}

}  // namespace

const ImageLibrary& Images() {
    static const ImageLibrary library = Load();
    return library;
}

}  // namespace engine
