// One font file, opened when it is first asked about. Lengths are in ems unless they are named as pixels.
#pragma once

#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"

class FontFace {
 public:
  struct Glyph {
    FontFace* face = nullptr;
    unsigned id = 0;
    int cluster = 0;  // The byte of the text at which its character or syllable starts.
    float advance = 0;
    Vec2 offset;  // y runs down.
  };

  /// A white glyph. Its pixels are made only if it is rasterised.
  struct Picture {
    Sprite sprite;  // Without a texture for a blank.
    Rect box;       // From the pen.
  };

  FontFace(std::filesystem::path file, int index, bool isDisplay);
  ~FontFace();

  /// A display face has a look of its own and few letters.
  bool IsDisplay() const { return isDisplay; }
  bool Has(char32_t character);
  /// Appends the glyphs of the bytes from `begin` to `end`.
  void Shape(std::string_view text, int begin, int end, std::vector<Glyph>& glyphs);
  /// With an outline, the picture is the glyph grown by that much.
  const Picture& PictureOf(unsigned glyph, int sizePixels, float outlinePixels);

 private:
  struct Opened;
  Opened& Open();

  std::filesystem::path file;
  int index;
  bool isDisplay;
  std::unique_ptr<Opened> opened;
};
