/*
 * Turns characters into advances and coverage bitmaps: Fontconfig finds the font files, FreeType
 * measures and draws. One shared library object, built on first use, owns the faces and remembers
 * which face and glyph serve each character. Rasterising goes from that lookup to an outline,
 * which is thickened, slanted and shifted as needed, and then to a bitmap. An outlined shape also
 * gets a stroke, rendered at two heights and merged with the fill.
 */
#include "engine/render/fonts.h"

#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>

#include "engine/core/log.h"
#include "engine/platform/owned.h"

namespace quorix {

namespace {

// Proportions of the lettering, in text sizes.
constexpr float kHeadingLetterSpacing = 0.045f;
constexpr float kHeadingExtraWeight = 0.022f;
constexpr float kOutlineDrop = 0.07f;
constexpr float kItalicSlant = 0.2f;

constexpr float kOneIn26Dot6 = 64;
constexpr FT_Fixed kOneIn16Dot16 = 0x10000;

using OwnedGlyph = Owned<FT_GlyphRec, FT_Done_Glyph>;
using OwnedFace = Owned<FT_FaceRec, FT_Done_Face>;

// FreeType counts in 64ths of a pixel here, so 1.5 pixels become 96.
FT_Pos To26Dot6(float pixels) {
    return std::lround(pixels * kOneIn26Dot6);
}

struct FontFile {
    std::string path;
    int faceIndex = 0;
};

/// Lists instead of matching, because a match silently substitutes another family.
std::optional<FontFile> FindFont(FcConfig* config, const char* query) {
    const Owned<FcPattern, FcPatternDestroy> pattern(FcNameParse(reinterpret_cast<const FcChar8*>(query)));
    const Owned<FcObjectSet, FcObjectSetDestroy> wanted(FcObjectSetBuild(FC_FILE, FC_INDEX, nullptr));
    const Owned<FcFontSet, FcFontSetDestroy> found(FcFontList(config, pattern.get(), wanted.get()));
    if (!found || found->nfont == 0) return std::nullopt;

    FcChar8* path = nullptr;
    FontFile file;
    if (FcPatternGetString(found->fonts[0], FC_FILE, 0, &path) != FcResultMatch) return std::nullopt;
    // The index picks one face out of a collection file; it stays 0 when the pattern has none.
    FcPatternGetInteger(found->fonts[0], FC_INDEX, 0, &file.faceIndex);
    // The string belongs to the font set, which is freed on return, so it is copied.
    file.path = reinterpret_cast<const char*>(path);
    return file;
}

class FontLibrary {
public:
    // The face is borrowed from the library object. The advance is in text sizes and already holds
    // the letter spacing of headings.
    struct Glyph {
        FT_Face face;
        FT_UInt index;
        float advance;
    };

    static FontLibrary& Get() {
        static FontLibrary library;
        return library;
    }

    // Headings and body text have separate maps, because the same character can differ in face and
    // in spacing. References into an unordered_map outlast a rehash, so the result stays good
    // while later characters are added.
    const Glyph& Find(FontFace face, char32_t character) {
        auto& known = face == FontFace::Heading ? headingGlyphs_ : bodyGlyphs_;
        auto found = known.find(character);
        if (found == known.end()) found = known.emplace(character, LookUp(face, character)).first;
        return found->second;
    }

    /// Null for a glyph that the font cannot give as an outline.
    OwnedGlyph LoadOutline(const GlyphShape& shape) {
        const Glyph& glyph = Find(shape.face, shape.character);
        // The size is state of the shared face, so it is set before every load. A resolution of 0
        // means 72 dpi, where one point is one pixel.
        FT_Set_Char_Size(glyph.face, 0, To26Dot6(shape.pixelSize), 0, 0);
        if (FT_Load_Glyph(glyph.face, glyph.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0)
            return nullptr;
        if (glyph.face->glyph->format != FT_GLYPH_FORMAT_OUTLINE) return nullptr;

        // This is the face's own glyph slot. The steps below change it in place, and the next load
        // overwrites it.
        FT_Outline& outline = glyph.face->glyph->outline;
        float shift = shape.shift;
        // Compares the face and not the requested style: a heading character that fell back to the
        // body font is not thickened.
        if (glyph.face == heading_.get()) {
            FT_Outline_Embolden(&outline, To26Dot6(shape.pixelSize * kHeadingExtraWeight));
        }
        if (shape.face == FontFace::Heading) {
            // The advance of a heading glyph includes the letter spacing. Half of what the extra
            // weight leaves of it goes before the glyph: at 100 pixels, 100 * (0.045 - 0.022) / 2
            // = 1.15 pixels.
            shift += shape.pixelSize * (kHeadingLetterSpacing - kHeadingExtraWeight) / 2;
        }
        // The heading font slants by itself, so what stands in for it has to slant as well.
        if (glyph.face == body_.get() && (shape.italic || shape.face == FontFace::Heading)) {
            const auto slant = static_cast<FT_Fixed>(kItalicSlant * kOneIn16Dot16);
            // Moves each point right by 0.2 of its height, so a point 10 pixels up moves by 2 and
            // the baseline stays put.
            const FT_Matrix shear{kOneIn16Dot16, slant, 0, kOneIn16Dot16};
            FT_Outline_Transform(&outline, &shear);
        }
        FT_Outline_Translate(&outline, To26Dot6(shift), 0);

        // The caller gets a copy of its own, which survives the next load into the slot.
        FT_Glyph copy = nullptr;
        FT_Get_Glyph(glyph.face->glyph, &copy);
        return OwnedGlyph(copy);
    }

    // The stroke runs along the contour with half its width on either side, so a width of 4 sets a
    // radius of 2. The last argument of FT_Glyph_Stroke keeps the source glyph alive; on success
    // the local pointer is replaced by a new glyph, which the result owns.
    OwnedGlyph Stroke(FT_Glyph glyph, float width) {
        FT_Stroker_Set(stroker_.get(), To26Dot6(width / 2), FT_STROKER_LINECAP_ROUND,
                       FT_STROKER_LINEJOIN_ROUND, 0);
        return OwnedGlyph(FT_Glyph_Stroke(&glyph, stroker_.get(), false) == 0 ? glyph : nullptr);
    }

private:
    // When this throws, the static in Get stays uninitialised, so the next call tries again from
    // the start.
    FontLibrary() {
        FT_Library library = nullptr;
        if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("cannot start the font rasteriser");
        // Owned from here on, so that a throw further down still releases it.
        library_.reset(library);
        FT_Stroker stroker = nullptr;
        FT_Stroker_New(library, &stroker);
        stroker_.reset(stroker);

        const Owned<FcConfig, FcConfigDestroy> config(FcInitLoadConfigAndFonts());
        // In order of preference: the named family, then any bold Chinese outline font, then one
        // of any weight. The first that opens is kept.
        for (const char* query :
             {"Noto Sans CJK SC:bold", ":lang=zh-cn:outline=true:bold", ":lang=zh-cn:outline=true"}) {
            if (!body_) body_ = OpenFace(config.get(), query);
        }
        if (!body_) throw std::runtime_error("no Chinese font is installed (on Debian: fonts-noto-cjk)");
        heading_ = OpenFace(config.get(), "Smiley Sans");
        if (!heading_) Log::Warning("The font Smiley Sans is not installed; headings use the body font");
    }

    // Gives null when no installed font answers the query.
    OwnedFace OpenFace(FcConfig* config, const char* query) {
        FT_Face face = nullptr;
        if (const auto file = FindFont(config, query)) {
            FT_New_Face(library_.get(), file->path.c_str(), file->faceIndex, &face);
        }
        return OwnedFace(face);
    }

    // Glyph index 0 means that a face lacks the character. A heading character missing from the
    // heading font comes from the body font instead; if that lacks it too, index 0 stands and
    // selects its missing-glyph shape.
    Glyph LookUp(FontFace wanted, char32_t character) const {
        const bool isHeading = wanted == FontFace::Heading;
        const bool headingHasIt = isHeading && heading_ && FT_Get_Char_Index(heading_.get(), character) != 0;
        const FT_Face face = headingHasIt ? heading_.get() : body_.get();
        const FT_UInt index = FT_Get_Char_Index(face, character);
        FT_Fixed units = 0;
        FT_Get_Advance(face, index, FT_LOAD_NO_SCALE, &units);
        const float spacing = isHeading ? kHeadingLetterSpacing : 0;
        // Font units over units per em give text sizes: 500 of 1000 is 0.5, or 0.545 in a heading.
        return {face, index, static_cast<float>(units) / face->units_per_EM + spacing};
    }

    // Members are destroyed from the last to the first, so the faces and the stroker go before the
    // library that they depend on. Keep it first.
    Owned<FT_LibraryRec_, FT_Done_FreeType> library_;
    Owned<FT_StrokerRec_, FT_Stroker_Done> stroker_;
    OwnedFace body_;
    // Null when the heading font is not installed.
    OwnedFace heading_;
    std::unordered_map<char32_t, Glyph> bodyGlyphs_;
    std::unordered_map<char32_t, Glyph> headingGlyphs_;
};

// Gives an empty bitmap for a null glyph or a failed rendering, so a failed load or stroke needs
// no check by the caller. A positive drop moves the glyph down, as y points up.
GlyphBitmap Render(FT_Glyph glyph, float drop) {
    FT_Vector offset{0, -To26Dot6(drop)};
    if (!glyph || FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, &offset, false) != 0) return {};
    // The conversion left the caller's glyph alone and put a new one into the local pointer, which
    // has to be freed here.
    const OwnedGlyph owner(glyph);
    const auto& rendered = *reinterpret_cast<FT_BitmapGlyph>(glyph);

    GlyphBitmap bitmap{rendered.left, rendered.top, static_cast<int>(rendered.bitmap.width),
                       static_cast<int>(rendered.bitmap.rows)};
    for (int y = 0; y < bitmap.height; ++y) {
        // Rows in FreeType's buffer lie `pitch` bytes apart, which can be more than the width; the
        // copy is packed.
        const unsigned char* row = rendered.bitmap.buffer + y * rendered.bitmap.pitch;
        bitmap.coverage.insert(bitmap.coverage.end(), row, row + bitmap.width);
    }
    return bitmap;
}

// Lays both over a box that holds them, keeping the higher coverage of each pixel so that overlaps
// do not add up. An 8 by 10 bitmap at left 0, top 10 and a 10 by 12 one at left -1, top 9 give
// left -1, top 10, width 10 and height 13.
GlyphBitmap Unite(const GlyphBitmap& first, const GlyphBitmap& second) {
    // An empty bitmap has its corner at the pen, which would stretch the box for nothing.
    if (first.coverage.empty()) return second;
    if (second.coverage.empty()) return first;

    GlyphBitmap united{std::min(first.left, second.left), std::max(first.top, second.top)};
    united.width = std::max(first.left + first.width, second.left + second.width) - united.left;
    united.height = united.top - std::min(first.top - first.height, second.top - second.height);
    united.coverage.resize(static_cast<std::size_t>(united.width) * united.height);
    for (const GlyphBitmap* part : {&first, &second}) {
        for (int y = 0; y < part->height; ++y) {
            // Where the part's row begins in the united bitmap. In the example above, the second
            // part starts one row down.
            const int rowStart = (united.top - part->top + y) * united.width + part->left - united.left;
            for (int x = 0; x < part->width; ++x) {
                std::uint8_t& coverage = united.coverage[rowStart + x];
                coverage = std::max(coverage, part->coverage[y * part->width + x]);
            }
        }
    }
    return united;
}

}  // namespace

// Building the library here makes a missing font show up now and not at the first text.
void Fonts::Open() {
    FontLibrary::Get();
}

float Fonts::Advance(FontFace face, char32_t character) {
    return FontLibrary::Get().Find(face, character).advance;
}

GlyphBitmap Fonts::Rasterise(const GlyphShape& shape) {
    FontLibrary& library = FontLibrary::Get();
    const OwnedGlyph glyph = library.LoadOutline(shape);
    GlyphBitmap fill = Render(glyph.get(), 0);
    // A space, for one, has no coverage and so nothing to outline.
    if (shape.outlineWidth <= 0 || fill.coverage.empty()) return fill;

    // The outline and its lower repeat make one bitmap, so that they cost one quad and fade as one.
    const OwnedGlyph stroke = library.Stroke(glyph.get(), shape.outlineWidth);
    // The stroke is just a band along the contour, so the fill is united with it to close the
    // inside. The repeat sits 7 pixels lower at a size of 100.
    const GlyphBitmap outline = Unite(fill, Render(stroke.get(), 0));
    return Unite(outline, Render(stroke.get(), shape.pixelSize * kOutlineDrop));
}

}  // namespace quorix
