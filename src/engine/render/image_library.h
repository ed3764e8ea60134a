#pragma once

#include <SDL_image.h>

namespace engine {

/// The functions of SDL_image that the game calls. It is loaded when a picture is first decoded or saved: the pages of
/// an atlas need none of it, and linking it cost the launch the libraries of formats that the game never reads.
struct ImageLibrary {
    decltype(&IMG_Load_RW) Load_RW;
    decltype(&IMG_SavePNG_RW) SavePNG_RW;
    decltype(&IMG_SaveJPG_RW) SaveJPG_RW;
};

/// Loads the library the first time. Throws Error when it or one of its functions is missing.
const ImageLibrary& Images();

}  // namespace engine
