/*
 * Picks a font for each character, shapes text with HarfBuzz and turns FreeType outlines into
 * distance images in the atlas. Fonts are loaded by name on first use and kept in one table for
 * the whole program. Shaping goes through a shared, locked store of recent results, while each
 * font keeps its own glyph images. An image is made on first request: the outline is moved into a
 * padded sheet, drawn as coverage, flattened to edges and converted to distances.
 */
#include "engine/render/text/font.h"

#include <algorithm>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/io/resources.h"
#include "engine/render/text/distance_field.h"
#include "engine/render/text/font_library.h"

namespace engine {
namespace {

constexpr float kUnitsPerPixel = 64;  // FreeType's 26.6 fixed point
constexpr int kCurveSteps = 6;

// Opened once. If opening throws, the static stays unset and the next call tries again.
FT_Library Library() {
    static const FT_Library library = [] {
        FT_Library opened = nullptr;
        if (FreeType().Init_FreeType(&opened) != 0) throw AssetError("The font engine did not start");
        return opened;
    }();
    return library;
}

// The references handed out stay valid as the table grows, since an unordered_map does not move
// its elements. A font that fails to load leaves no entry behind.
Font& Named(const std::string& name) {
    static std::unordered_map<std::string, Font> fonts;
    if (const auto found = fonts.find(name); found != fonts.end()) return found->second;
    const Asset file = Resources::Find(AssetKind::Font, name);
    if (!file) throw AssetError("The font " + name + " is not among the packed assets");
    return fonts.try_emplace(name, file.Read()).first->second;
}

Font& Primary(FontWeight weight) {
    if (weight == FontWeight::Bold) {
        static Font& bold = Named("Dosis-Bold");
        return bold;
    }
    static Font& extraBold = Named("Dosis-ExtraBold");
    return extraBold;
}

// The order of this list decides which fallback wins when several have a character.
const std::vector<std::string>& FallbackNames() {
    static const std::vector<std::string> names = Resources::List(AssetKind::Font, "Noto");
    return names;
}

/// Flattens an outline into straight edges, in pixels from the top left corner of its bitmap.
class Flattener {
public:
    explicit Flattener(float rows) : rows_(rows) {}

    std::vector<Edge> Run(FT_Outline& outline) {
        FT_Outline_Funcs steps{};
        steps.move_to = [](const FT_Vector* to, void* user) {
            auto& self = *static_cast<Flattener*>(user);
            self.pen_ = self.Point(to);
            return 0;
        };
        steps.line_to = [](const FT_Vector* to, void* user) {
            auto& self = *static_cast<Flattener*>(user);
            self.LineTo(self.Point(to));
            return 0;
        };
        steps.conic_to = [](const FT_Vector* control, const FT_Vector* to, void* user) {
            auto& self = *static_cast<Flattener*>(user);
            // A quadratic curve is the cubic whose control points lie two thirds of the way from
            // each end to its one control point. With ends 0 and 6 and control 3, these are 2 and
            // 4.
            const Vec2 pull = self.Point(control) * (2.0f / 3);
            self.CurveTo(self.pen_ * (1.0f / 3) + pull, self.Point(to) * (1.0f / 3) + pull, self.Point(to));
            return 0;
        };
        steps.cubic_to = [](const FT_Vector* first, const FT_Vector* second, const FT_Vector* to, void* user) {
            auto& self = *static_cast<Flattener*>(user);
            self.CurveTo(self.Point(first), self.Point(second), self.Point(to));
            return 0;
        };
        // The zeroed shift and delta leave coordinates in 64ths of a pixel. FreeType closes each
        // contour with a line back to its start, so the edges form whole loops.
        FreeType().Outline_Decompose(&outline, &steps, this);
        // The edges are moved out, so a Flattener serves one outline.
        return std::move(edges_);
    }

private:
    Vec2 Point(const FT_Vector* point) const {
        // FreeType's y grows upwards and the sheet's downwards: with 40 rows, a y of 640 is 10
        // pixels up, which is 30 from the top.
        return {float(point->x) / kUnitsPerPixel, rows_ - float(point->y) / kUnitsPerPixel};
    }

    void LineTo(Vec2 to) {
        edges_.push_back({pen_, to});
        pen_ = to;
    }

    void CurveTo(Vec2 first, Vec2 second, Vec2 to) {
        // LineTo moves pen_, so the curve's start is saved before the loop.
        const Vec2 from = pen_;
        for (int step = 1; step <= kCurveSteps; ++step) {
            const float t = float(step) / kCurveSteps;
            const float s = 1 - t;
            LineTo(from * (s * s * s) + first * (3 * s * s * t) + second * (3 * s * t * t) + to * (t * t * t));
        }
    }

    float rows_;
    Vec2 pen_;
    std::vector<Edge> edges_;
};

GlyphImage Rasterise(FT_Outline& outline) {
    FT_BBox bounds;
    FreeType().Outline_Get_CBox(&outline, &bounds);
    // Shifting by 6 rounds down for negative values too, and adding 63 first rounds up. An xMin of
    // -70 gives -2 and, with the margin of 15, a left of -17; an xMax of 100 gives 2 and a right
    // edge of 17, so the field is 34 wide.
    const int left = int(bounds.xMin >> 6) - GlyphAtlas::kSpread;
    const int bottom = int(bounds.yMin >> 6) - GlyphAtlas::kSpread;
    AlphaSheet field(int((bounds.xMax + 63) >> 6) + GlyphAtlas::kSpread - left,
                     int((bounds.yMax + 63) >> 6) + GlyphAtlas::kSpread - bottom);
    // Moves the outline by whole pixels, so that its margin starts at the sheet's corner. The
    // drawing and the flattening below both need this done first, or coverage and edges would not
    // line up.
    FreeType().Outline_Translate(&outline, -left * 64, -bottom * 64);

    FT_Bitmap bitmap{};
    bitmap.width = field.width;
    bitmap.rows = field.height;
    // A positive pitch puts the top row first, which matches the flip in Flattener::Point.
    bitmap.pitch = field.width;
    bitmap.buffer = field.values.data();
    bitmap.num_grays = 256;
    bitmap.pixel_mode = FT_PIXEL_MODE_GRAY;
    FreeType().Outline_Get_Bitmap(Library(), &outline, &bitmap);

    CoverageToDistance(field, Flattener(float(field.height)).Run(outline), GlyphAtlas::kSpread);
    return GlyphAtlas::Add(field, {float(left), float(bottom)});
}

// What a font's shaping gave for a piece of a text, which a window asks again for each copy of a card or page: the
// same labels and figures, or the same text when it is opened again. Kept for the last few hundred pieces shaped,
// as a chat or a ranking shapes many that never come back.
class ShapedPieces {
public:
    // The range is part of the key, as one text may be cut into several pieces.
    struct Key {
        const Font* font;
        std::size_t begin;
        std::size_t end;
        std::string text;
        bool operator==(const Key&) const = default;
    };

    std::optional<std::vector<ShapedGlyph>> Find(const Font* font, std::string_view text, std::size_t begin,
                                                 std::size_t end) {
        const std::lock_guard lock(mutex_);
        // The probe is reused so that its string keeps its capacity from one lookup to the next.
        // It is shared state, hence filled under the lock.
        probe_.font = font;
        probe_.begin = begin;
        probe_.end = end;
        probe_.text.assign(text);
        const auto found = pieces_.find(probe_);
        if (found == pieces_.end()) return std::nullopt;
        // A copy, since the entry may be cleared as soon as the lock is released.
        return found->second;
    }

    void Keep(const Font* font, std::string_view text, std::size_t begin, std::size_t end,
              const std::vector<ShapedGlyph>& glyphs) {
        const std::lock_guard lock(mutex_);
        // A full store is emptied at once instead of tracking which piece is oldest; what is still
        // in use is shaped once more.
        if (pieces_.size() >= kMostPieces) pieces_.clear();
        pieces_.try_emplace(Key{font, begin, end, std::string(text)}, glyphs);
    }

    // Keys hold a font's address, so a later font at the same address would otherwise be given the
    // old one's glyphs.
    void Forget(const Font* font) {
        const std::lock_guard lock(mutex_);
        std::erase_if(pieces_, [font](const auto& piece) { return piece.first.font == font; });
    }

private:
    static constexpr std::size_t kMostPieces = 512;

    struct Hash {
        std::size_t operator()(const Key& key) const {
            // The two offsets are mixed differently, as a plain XOR of equal values would cancel
            // out.
            return std::hash<std::string_view>()(key.text) ^ std::hash<const void*>()(key.font) ^
                   (key.begin * 0x9E3779B97F4A7C15ull) ^ (key.end << 17);
        }
    };

    std::mutex mutex_;
    Key probe_{};
    std::unordered_map<Key, std::vector<ShapedGlyph>, Hash> pieces_;
};

ShapedPieces& Shapes() {
    // Never deleted: the fonts in Named's static table call Forget from their destructors at exit,
    // when a static object might already be gone.
    static ShapedPieces* const shapes = new ShapedPieces;
    return *shapes;
}

}  // namespace

Font& Font::For(char32_t character, FontWeight weight) {
    Font& primary = Primary(weight);
    // ASCII goes to the primary face without a lookup. If no fallback has the character either,
    // the primary is returned, so the caller gets a font in any case.
    if (character < 0x80 || primary.Has(character)) return primary;
    for (const std::string& name : FallbackNames()) {
        // Named loads the fallback here, so a character that none of them has causes all of them
        // to be loaded.
        if (Font& fallback = Named(name); fallback.Has(character)) return fallback;
    }
    return primary;
}

void Font::WarmUp() {
    // One character in both weights for each call, so the 94 from '!' to '~' take 94 calls; later
    // calls return at once.
    static char32_t next = '!';
    if (next > '~') return;
    const char32_t character = next++;
    for (const FontWeight weight : {FontWeight::ExtraBold, FontWeight::Bold}) {
        Font& font = Primary(weight);
        font.ImageOf(FreeType().Get_Char_Index(font.face_, character));
    }
}

Font::Font(std::string file) : file_(std::move(file)) {
    // Neither library copies these bytes, so file_ must stay unchanged for as long as the face and
    // the shaper live.
    const auto* bytes = reinterpret_cast<const FT_Byte*>(file_.data());
    if (FreeType().New_Memory_Face(Library(), bytes, FT_Long(file_.size()), 0, &face_) != 0) {
        throw AssetError("A font is damaged");
    }
    // A width of 0 means the same as the height. Outlines thus come out at kEm pixels to an em,
    // the scale that the atlas assumes.
    FreeType().Set_Pixel_Sizes(face_, 0, GlyphAtlas::kEm);

    hb_blob_t* blob =
        HarfBuzz().blob_create(file_.data(), unsigned(file_.size()), HB_MEMORY_MODE_READONLY, nullptr, nullptr);
    hb_face_t* face = HarfBuzz().face_create(blob, 0);
    shaper_ = HarfBuzz().font_create(face);
    // The font holds its own reference to the face, and the face to the blob, so ours can be
    // released here.
    HarfBuzz().face_destroy(face);
    HarfBuzz().blob_destroy(blob);
}

Font::~Font() {
    // The body runs before the members are destroyed, so file_ outlives the shaper and the face
    // that read it.
    Shapes().Forget(this);
    HarfBuzz().font_destroy(shaper_);
    FreeType().Done_Face(face_);
}

bool Font::Has(char32_t character) const {
    return FreeType().Get_Char_Index(face_, character) != 0;
}

std::vector<ShapedGlyph> Font::Shape(std::string_view text, std::size_t begin, std::size_t end) const {
    // The whole text is the key: the shaper reads the characters around the piece too.
    if (std::optional<std::vector<ShapedGlyph>> known = Shapes().Find(this, text, begin, end)) return *std::move(known);
    const HarfBuzzLibrary& hb = HarfBuzz();
    const std::unique_ptr<hb_buffer_t, decltype(hb.buffer_destroy)> buffer(hb.buffer_create(), hb.buffer_destroy);
    // Clusters count bytes from the start of the whole text, not of the piece: for bytes 3 to 5 of
    // "ab cd" they are 3 and 4. Callers use them as indices into that text.
    hb.buffer_add_utf8(buffer.get(), text.data(), int(text.size()), unsigned(begin), int(end - begin));
    hb.buffer_guess_segment_properties(buffer.get());
    // A ligature would leave the caret no place between its letters.
    const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
    hb.shape(shaper_, buffer.get(), &noLigatures, 1);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb.buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* places = hb.buffer_get_glyph_positions(buffer.get(), nullptr);
    // The shaper keeps its default scale of font units, so an advance of 550 in a face of 1000
    // units is 0.55 ems. Kept results therefore suit any text size.
    const float toEms = 1.0f / face_->units_per_EM;
    std::vector<ShapedGlyph> glyphs;
    glyphs.reserve(count);
    for (unsigned i = 0; i < count; ++i) {
        glyphs.push_back({infos[i].codepoint, infos[i].cluster, float(places[i].x_advance) * toEms,
                          Vec2{float(places[i].x_offset), float(places[i].y_offset)} * toEms});
    }
    Shapes().Keep(this, text, begin, end, glyphs);
    return glyphs;
}

const GlyphImage& Font::ImageOf(std::uint32_t glyph) {
    // The entry is made before the glyph is loaded, so one that is blank or fails to load keeps an
    // empty image and is not tried again. References to images survive later insertions.
    const auto [entry, isNew] = images_.try_emplace(glyph);
    // Without hinting the outline is not bent to the grid of one pixel size, and without embedded
    // bitmaps there is an outline to work from.
    if (isNew && FreeType().Load_Glyph(face_, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) == 0 &&
        face_->glyph->outline.n_points > 0) {
        entry->second = Rasterise(face_->glyph->outline);
    }
    return entry->second;
}

}  // namespace engine
