/*
 * Binds the FreeType and HarfBuzz functions to tables of pointers at run time. Each accessor loads
 * its own library on the first call and returns the same table from then on. Shaping and drawing
 * go through these tables instead of calling the libraries by linked names.
 */
#include "engine/render/text/font_library.h"

#include "engine/core/shared_library.h"

namespace engine {
namespace {

// The versions that the headers describe.
FreeTypeLibrary LoadFreeType() {
    using L = FreeTypeLibrary;
    // Pairs each exported name with the member that receives its address. A function added to the
    // struct needs its pair here as well, as the list is written by hand.
    return SharedLibrary::Bind<L>(
        "libfreetype.so.6", Symbol{"FT_Init_FreeType", &L::Init_FreeType},
        Symbol{"FT_New_Memory_Face", &L::New_Memory_Face}, Symbol{"FT_Done_Face", &L::Done_Face},
        Symbol{"FT_Set_Pixel_Sizes", &L::Set_Pixel_Sizes}, Symbol{"FT_Get_Char_Index", &L::Get_Char_Index},
        Symbol{"FT_Load_Glyph", &L::Load_Glyph}, Symbol{"FT_Outline_Decompose", &L::Outline_Decompose},
        Symbol{"FT_Outline_Get_CBox", &L::Outline_Get_CBox}, Symbol{"FT_Outline_Translate", &L::Outline_Translate},
        Symbol{"FT_Outline_Get_Bitmap", &L::Outline_Get_Bitmap});
}

HarfBuzzLibrary LoadHarfBuzz() {
    using L = HarfBuzzLibrary;
    return SharedLibrary::Bind<L>(
        "libharfbuzz.so.0", Symbol{"hb_blob_create", &L::blob_create}, Symbol{"hb_blob_destroy", &L::blob_destroy},
        Symbol{"hb_face_create", &L::face_create}, Symbol{"hb_face_destroy", &L::face_destroy},
        Symbol{"hb_font_create", &L::font_create}, Symbol{"hb_font_destroy", &L::font_destroy},
        Symbol{"hb_buffer_create", &L::buffer_create}, Symbol{"hb_buffer_destroy", &L::buffer_destroy},
        Symbol{"hb_buffer_add_utf8", &L::buffer_add_utf8},
        Symbol{"hb_buffer_guess_segment_properties", &L::buffer_guess_segment_properties},
        Symbol{"hb_buffer_get_glyph_infos", &L::buffer_get_glyph_infos},
        Symbol{"hb_buffer_get_glyph_positions", &L::buffer_get_glyph_positions}, Symbol{"hb_shape", &L::shape});
}

}  // namespace

// The static is set up once even when threads race for it. If loading throws, it stays unset and
// the next call loads again.
const FreeTypeLibrary& FreeType() {
    static const FreeTypeLibrary library = LoadFreeType();
    return library;
}

const HarfBuzzLibrary& HarfBuzz() {
    static const HarfBuzzLibrary library = LoadHarfBuzz();
    return library;
}

}  // namespace engine
