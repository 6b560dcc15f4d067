// Triangles that wait for the graphics card, in runs that each take one draw call.
#pragma once

#include <array>
#include <memory>
#include <optional>

#include "engine/render/Image.h"
#include "engine/render/Material.h"
#include "engine/render/batch/Clipping.h"

class Texture;

namespace drawing {

/// A paint as vertex data.
struct Tone {
  static constexpr int kUnit = 4096;
  static constexpr std::array<std::int16_t, 4> kNoEffect{kUnit, kUnit, 0, 0};

  Pixel color;  // Additive colours have an alpha of 0.
  /// In units of kUnit: the gain of luminance, the gains of chroma and of chroma turned a quarter, and added white.
  std::array<std::int16_t, 4> effect = kNoEffect;

  static Tone Of(const Paint& paint);
};

struct Vertex {
  Corner corner;
  Tone tone;
};

/// From the cheapest up. On a software driver the difference is most of the frame.
enum class Shader { Flat, Plain, Effects, Keyed };

struct DrawState {
  std::shared_ptr<Texture> texture;  // Null for the shared atlas.
  Shader shader = Shader::Plain;
  bool blends = true;
  bool repeats = false;
  std::optional<ChromaKey> key;
};

struct DrawList {
  struct Run {
    DrawState state;
    int indexCount = 0;
  };

  /// One polygon as it was added, so that frames can be compared.
  struct Polygon {
    int run = 0;
    std::uint32_t firstVertex = 0, vertexCount = 0;
  };

  void Add(const DrawState& state, std::span<const Corner> polygon, const Tone& tone);
  /// Adds the other's runs after these, to be drawn in the same draw calls as before.
  void Append(const DrawList& other);
  void Clear();

  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
  std::vector<Run> runs;
  std::vector<Polygon> polygons;
};

}  // namespace drawing
