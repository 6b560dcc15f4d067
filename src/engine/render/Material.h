// How a picture is coloured when it is drawn. A material is a plain value: share it by pointer, or copy it.
#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Math.h"

/// Cuts one colour out of a picture and can lay a glow around what remains.
struct ChromaKey {
  Color keyColor{0, 1, 0, 1};
  // How like the key a colour must be to go: at 1 the key alone, at 0 all that is nearer to it than grey.
  float similarity = 0.8f;
  float smoothness = 0;  // The width of the soft edge beyond that, on the same scale, in which colours are partly kept.
  float spill = 0.12f;   // How far beyond the soft edge the key's tinge is washed out.
  float alphaInset = 1.5f;  // Texels shaved off the outline.
  Color glowColor{1, 1, 1, 1};
  float glowIntensity = 0;
  float glowSize = 50;  // In texels.
  float glowSoftness = 2;
  float glowThreshold = 0.5f;
  float glowSampleCount = 16;
};

struct Material {
  // These travel with the vertices and never cost a draw call.
  Color tint{1, 1, 1, 1};  // "_TintColor"
  float alpha = 1;         // "_GroundAlpha"
  float flash = 0;         // "_HitEffectBlend": 1 is plain white.
  float glaze = 0;         // "_Alpha": the opacity of a white coat, which fades apart from hit flashes.
  float grey = 0;          // "_Gray"
  float hueShift = 0;      // "_HsvShift", in degrees.
  bool additive = false;

  // These cost one. The whole texture repeats, and y runs up from its bottom edge.
  Vec2 textureOffset{0, 0};  // "_offset"
  Vec2 textureScale{1, 1};
  std::optional<ChromaKey> chromaKey;  // "_KeyColor", "_Similarity" and so on; setting one switches it on.

  /// An unknown name logs an error.
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;
  void SetColor(std::string_view name, const Color& value);
  void SetVector(std::string_view name, Vec2 value);
};

/// The colouring of one draw.
struct Paint {
  Color color{1, 1, 1, 1};  // Multiplies the picture; not premultiplied.
  float grey = 0;
  float brightness = 0;  // -1 to 1, added.
  float contrast = 0;    // -1 to 1.
  bool additive = false;
  const Material* material = nullptr;
};
