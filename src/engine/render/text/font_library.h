#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <hb.h>

namespace engine {

/// The functions of FreeType that the fonts call. It and the shaper are loaded when text is first shaped or drawn,
/// which is after the window's GL context exists: linked, they and their dozen libraries would be mapped before main
/// and searched by every symbol lookup of the GL driver.
struct FreeTypeLibrary {
    decltype(&FT_Init_FreeType) Init_FreeType;
    decltype(&FT_New_Memory_Face) New_Memory_Face;
    decltype(&FT_Done_Face) Done_Face;
    decltype(&FT_Set_Pixel_Sizes) Set_Pixel_Sizes;
    decltype(&FT_Get_Char_Index) Get_Char_Index;
    decltype(&FT_Load_Glyph) Load_Glyph;
    decltype(&FT_Outline_Decompose) Outline_Decompose;
    decltype(&FT_Outline_Get_CBox) Outline_Get_CBox;
    decltype(&FT_Outline_Translate) Outline_Translate;
    decltype(&FT_Outline_Get_Bitmap) Outline_Get_Bitmap;
};

/// The functions of HarfBuzz that the fonts call.
struct HarfBuzzLibrary {
    decltype(&hb_blob_create) blob_create;
    decltype(&hb_blob_destroy) blob_destroy;
    decltype(&hb_face_create) face_create;
    decltype(&hb_face_destroy) face_destroy;
    decltype(&hb_font_create) font_create;
    decltype(&hb_font_destroy) font_destroy;
    decltype(&hb_buffer_create) buffer_create;
    decltype(&hb_buffer_destroy) buffer_destroy;
    decltype(&hb_buffer_add_utf8) buffer_add_utf8;
    decltype(&hb_buffer_guess_segment_properties) buffer_guess_segment_properties;
    decltype(&hb_buffer_get_glyph_infos) buffer_get_glyph_infos;
    decltype(&hb_buffer_get_glyph_positions) buffer_get_glyph_positions;
    decltype(&hb_shape) shape;
};

/// Each loads its library the first time. Throws Error when it or one of its functions is missing.
const FreeTypeLibrary& FreeType();
const HarfBuzzLibrary& HarfBuzz();

}  // namespace engine
