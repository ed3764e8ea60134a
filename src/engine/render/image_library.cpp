/*
 * Binds three SDL_image functions by name on the first call of Images and returns the same table
 * ever after; if loading throws, the static stays unset and the next call tries again.
 */
#include "engine/render/image_library.h"

#include "engine/core/shared_library.h"

namespace engine {
namespace {

ImageLibrary Load() {
    // The version that the headers describe.
    return SharedLibrary::Bind<ImageLibrary>("libSDL2_image-2.0.so.0", Symbol{"IMG_Load_RW", &ImageLibrary::Load_RW},
                                             Symbol{"IMG_SavePNG_RW", &ImageLibrary::SavePNG_RW},
                                             Symbol{"IMG_SaveJPG_RW", &ImageLibrary::SaveJPG_RW});
}

}  // namespace

const ImageLibrary& Images() {
    static const ImageLibrary library = Load();
    return library;
}

}  // namespace engine
