/*
 * Turns paints into vertex data and gathers polygons into as few runs as their states allow.
 * Tone::Of folds colour and material into bytes and fixed-point gains. DrawList::Add extends the
 * last run or opens a new one, so drawing order is kept, then stores the polygon as a fan of
 * triangles. Polygons refer to runs and vertices by position, which Append has to shift.
 */
#include "engine/render/batch/DrawList.h"

namespace drawing {

namespace {

std::uint8_t ToByte(float share) { return static_cast<std::uint8_t>(Clamp01(share) * 255 + 0.5f); }

std::int16_t ToFixedPoint(float value) { return static_cast<std::int16_t>(RoundToInt(value * Tone::kUnit)); }

std::array<std::int16_t, 4> EffectOf(const Paint& paint, const Material& material) {
  const float white = Clamp01(std::max(material.flash, material.glaze));
  const float grey = Clamp01(std::max(paint.grey, material.grey));
  if (white == 0 && grey == 0 && material.hueShift == 0 && paint.brightness == 0 && paint.contrast == 0) {
    return Tone::kNoEffect;
  }
  const float contrast = Clamp(paint.contrast, -1, 1);
  const float luminance = (1 + contrast) * (1 - white);
  const float chroma = luminance * (1 - grey);
  const float turn = material.hueShift * kDegToRad;
  // Half the contrast is taken off again so that middle grey stays put: a contrast of 0.5 gives a
  // gain of 1.5 and adds -0.25, and 0.5 * 1.5 - 0.25 is 0.5. Full white brings every gain to 0 and
  // adds 1. The largest gain, 2, becomes 8192 and fits 16 bits.
  const float added = (Clamp(paint.brightness, -1, 1) - contrast / 2) * (1 - white) + white;
  return {ToFixedPoint(luminance), ToFixedPoint(chroma * std::cos(turn)), ToFixedPoint(chroma * std::sin(turn)),
          ToFixedPoint(added)};
}

bool CanJoin(const DrawState& run, const DrawState& next) {
  // Flat polygons join only flat ones, while Plain and Effects may mix, as Add raises the run's
  // shader to suit both. A keyed state always gets a run of its own.
  return run.texture == next.texture && run.blends == next.blends && run.repeats == next.repeats && !run.key &&
         !next.key && (run.shader == Shader::Flat) == (next.shader == Shader::Flat);
}

}  // namespace

Tone Tone::Of(const Paint& paint) {
  static constexpr Material kNoMaterial;
  const Material& material = paint.material ? *paint.material : kNoMaterial;
  const Color color = paint.color * material.tint;
  const float alpha = Clamp01(color.a * material.alpha);
  // The colour below is multiplied by alpha either way, so additive paint still fades with it: red
  // 1 at alpha 0.5 is stored as 128, with a cover of 0.
  const float cover = paint.additive || material.additive ? 0 : alpha;
  return {{ToByte(color.r * alpha), ToByte(color.g * alpha), ToByte(color.b * alpha), ToByte(cover)},
          EffectOf(paint, material)};
}

void DrawList::Add(const DrawState& state, std::span<const Corner> polygon, const Tone& tone) {
  if (polygon.size() < 3) return;
  if (runs.empty() || !CanJoin(runs.back().state, state)) runs.push_back({state});
  Run& run = runs.back();
  // Relies on the order of the enum, in which a later shader also serves polygons that asked for
  // an earlier one.
  run.state.shader = std::max(run.state.shader, state.shader);

  const auto first = static_cast<std::uint32_t>(vertices.size());
  polygons.push_back({static_cast<int>(runs.size()) - 1, first, static_cast<std::uint32_t>(polygon.size())});
  for (const Corner& corner : polygon) vertices.push_back({corner, tone});
  // The fan needs a convex polygon. Five corners from vertex 10 on give 10 11 12, 10 12 13 and 10
  // 13 14.
  for (std::uint32_t last = first + 2; last < vertices.size(); ++last) {
    indices.push_back(first);
    indices.push_back(last - 1);
    indices.push_back(last);
    run.indexCount += 3;
  }
}

void DrawList::Append(const DrawList& other) {
  // Both offsets must be taken before anything is inserted. With two runs here, the other's run 0
  // becomes run 2; it is not joined to the last one even if their states match.
  const auto firstVertex = static_cast<std::uint32_t>(vertices.size());
  const auto firstRun = static_cast<int>(runs.size());
  vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
  for (const std::uint32_t index : other.indices) indices.push_back(firstVertex + index);
  runs.insert(runs.end(), other.runs.begin(), other.runs.end());
  for (Polygon polygon : other.polygons) {
    polygon.run += firstRun;
    polygon.firstVertex += firstVertex;
    polygons.push_back(polygon);
  }
}

void DrawList::Clear() {
  vertices.clear();
  indices.clear();
  runs.clear();
  polygons.clear();
}

}  // namespace drawing
