/*
 * Shapes runs of text with HarfBuzz and makes pictures of single glyphs. What comes from the font
 * file sits in Opened, which Open creates on the first question that needs it; code that has
 * called Open may then use the pointer directly. HarfBuzz answers in the font's own units, and
 * emsPerUnit turns these into ems. Pictures are cached by glyph, size and outline, while their
 * pixels are left to a GlyphPainter that the texture calls on.
 */
#include "engine/text/FontFace.h"

#include <hb.h>

#include <unordered_map>

#include "engine/core/Console.h"
#include "engine/render/Texture.h"
#include "engine/text/GlyphPainter.h"

struct FontFace::Opened {
  Opened(const std::filesystem::path& file, int index) : painter(std::make_shared<GlyphPainter>(file, index)) {
    hb_blob_t* blob = hb_blob_create_from_file(file.c_str());
    hb_face_t* face = hb_face_create(blob, index);
    // HarfBuzz gives an empty blob and face for a file it cannot read, not null, so the calls here
    // still work and the missing glyphs are the sign of failure.
    if (hb_face_get_glyph_count(face) == 0) Console::Error("Cannot read the font {}", file.string());
    font.reset(hb_font_create(face));
    emsPerUnit = 1.0f / hb_face_get_upem(face);
    // HarfBuzz counts references: the font holds on to the face and the face to the blob, so only
    // this function's own shares are given up.
    hb_face_destroy(face);
    hb_blob_destroy(blob);
  }

  Picture MakePicture(unsigned glyph, int size, float outline) const {
    hb_glyph_extents_t extents{};
    if (!hb_font_get_glyph_extents(font.get(), glyph, &extents) || extents.width == 0) return {};

    const float scale = size * emsPerUnit, margin = outline + 1;
    // HarfBuzz's y runs up and its glyph heights are negative, hence the changed signs. Along x,
    // with 1000 units per em, size 32, outline 2, bearing 50 and width 500: the ink spans 1.6 to
    // 17.6 pixels, the margin is 3, and the image reaches from -2 to 21, so it is 23 wide with the
    // pen at 2.
    const Vec2i low(FloorToInt(extents.x_bearing * scale - margin), FloorToInt(-extents.y_bearing * scale - margin));
    const Vec2i high(CeilToInt((extents.x_bearing + extents.width) * scale + margin),
                     CeilToInt(-(extents.y_bearing + extents.height) * scale + margin));
    const GlyphPainter::Job job{glyph, size, outline, high - low, -low};
    // Holds a share of the painter, so it can still be called after this object is gone.
    const auto paint = [painter = painter, job] { return painter->Paint(job); };

    const Vec2 corner = Vec2(low) / static_cast<float>(size), extent = Vec2(job.imageSize) / static_cast<float>(size);
    return {{.texture = Texture::Still(job.imageSize.x, job.imageSize.y, paint), .size = job.imageSize},
            {corner.x, corner.y, extent.x, extent.y}};
  }

  std::unique_ptr<hb_font_t, decltype(&hb_font_destroy)> font{nullptr, hb_font_destroy};
  std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer{hb_buffer_create(), hb_buffer_destroy};
  float emsPerUnit = 0;
  std::shared_ptr<GlyphPainter> painter;
  // Entries are not removed, and growing the map does not move them, so the references that
  // PictureOf returns stay good while the face is open.
  std::unordered_map<std::uint64_t, Picture> pictures;
};

FontFace::FontFace(std::filesystem::path file, int index, bool isDisplay)
    : file(std::move(file)), index(index), isDisplay(isDisplay) {}

FontFace::~FontFace() = default;

FontFace::Opened& FontFace::Open() {
  if (!opened) opened = std::make_unique<Opened>(file, index);
  return *opened;
}

bool FontFace::Has(char32_t character) {
  hb_codepoint_t glyph = 0;
  return hb_font_get_nominal_glyph(Open().font.get(), character, &glyph);
}

void FontFace::Shape(std::string_view text, int begin, int end, std::vector<Glyph>& glyphs) {
  hb_buffer_t* buffer = Open().buffer.get();
  hb_buffer_clear_contents(buffer);
  // The whole text is passed with the range, so that HarfBuzz sees the letters around the run and
  // its clusters count bytes from the start of the text, not of the run.
  hb_buffer_add_utf8(buffer, text.data(), static_cast<int>(text.size()), begin, end - begin);
  hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);  // As all of the game's languages run.
  hb_buffer_set_language(buffer, hb_language_from_string("und", -1));
  hb_buffer_guess_segment_properties(buffer);
  hb_shape(opened->font.get(), buffer, nullptr, 0);

  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
  const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, nullptr);
  const float scale = opened->emsPerUnit;
  for (unsigned i = 0; i < count; ++i) {
    glyphs.push_back({this, infos[i].codepoint, static_cast<int>(infos[i].cluster), places[i].x_advance * scale,
                      Vec2(places[i].x_offset, -places[i].y_offset) * scale});
  }
}

const FontFace::Picture& FontFace::PictureOf(unsigned glyph, int sizePixels, float outlinePixels) {
  const auto halfPixels = static_cast<std::uint16_t>(RoundToInt(outlinePixels * 2));
  // Glyph in the upper 32 bits, then 16 for the size and 16 for the outline in half pixels. An
  // outline of 1.6 becomes 3 halves and is painted as 1.5, so near widths share a picture. A size
  // of 65536 or more would spill into the glyph's bits.
  const std::uint64_t key = std::uint64_t{glyph} << 32 | static_cast<std::uint64_t>(sizePixels) << 16 | halfPixels;
  const auto [entry, isNew] = Open().pictures.try_emplace(key);
  if (isNew) entry->second = opened->MakePicture(glyph, sizePixels, halfPixels / 2.0f);
  return entry->second;
}
