// The shaders' source. Colours are premultiplied throughout.
#pragma once

namespace shaders {

// Holds one vertex shader and four fragment shaders, which share the inputs and helpers in
// kFragmentCommon. The vertex shader passes position.z on as w: the division by w then applies to
// x and y but cancels out for the offset, which was multiplied by z. Colour and effect are flat,
// so a triangle takes both from its last vertex, and the effect's shorts become fractions, with
// 4096 as 1.
inline constexpr const char* kVertex = R"(#version 300 es
uniform vec4 projection;
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 texturePoint;
layout(location = 2) in vec4 vertexColor;
layout(location = 3) in vec4 vertexEffect;
out vec2 point;
flat out vec4 color;
flat out vec4 effect;

void main() {
  gl_Position = vec4(position.xy * projection.xy + projection.zw * position.z, 0.0, position.z);
  point = texturePoint;
  color = vertexColor;
  effect = vertexEffect / 4096.0;
})";

/// Stands before each of the fragment shaders below.
inline constexpr const char* kFragmentCommon = R"(#version 300 es
precision highp float;
uniform sampler2D picture;
in vec2 point;
flat in vec4 color;
flat in vec4 effect;
out vec4 result;

float Luminance(vec3 rgb) { return dot(rgb, vec3(0.299, 0.587, 0.114)); }

vec4 WithEffect(vec4 plain) {
  float luminance = Luminance(plain.rgb);
  vec3 turned = (plain.brg - plain.gbr) * 0.57735;
  turned -= Luminance(turned);
  vec3 rgb = (plain.rgb - luminance) * effect.y + turned * effect.z + (luminance * effect.x + plain.a * effect.w);
  return vec4(rgb, plain.a);
}
)";

// Reads no texture, so whichever one is bound has no influence.
inline constexpr const char* kFlat = "void main() { result = color; }";
inline constexpr const char* kPlain = "void main() { result = texture(picture, point) * color; }";
// WithEffect scales brightness by effect.x and the colour's distance from grey by effect.y, adds a
// turned hue by effect.z and a constant by effect.w. The values 1, 1, 0, 0 leave the colour as it
// was; the constant is multiplied by alpha to stay premultiplied.
inline constexpr const char* kEffects = "void main() { result = WithEffect(texture(picture, point) * color); }";

inline constexpr const char* kKeyed = R"(
uniform vec4 keyColor;
uniform vec4 cut;  // Similarity, smoothness, spill, inset.
uniform vec4 glowColor;
uniform vec4 glow;  // Size, softness, threshold, sample count.

// The colour apart from its brightness, so that a shadow cast on the key still reads as the key.
vec2 Chroma(vec3 rgb) { return (rgb.br - Luminance(rgb)) * vec2(0.564, 0.713) / max(Luminance(rgb), 0.02); }

// 0 for the key's own colour, 1 for grey.
float DistanceFromKey(vec3 rgb) {
  vec2 key = Chroma(keyColor.rgb);
  return distance(Chroma(rgb), key) / max(length(key), 0.1);
}

// A colour whose likeness to the key, one less its distance, is above the similarity goes; the soft edge lies beyond.
float CutEdge() { return 1.0 - cut.x; }
float KeptEdge() { return CutEdge() + cut.y + 0.001; }

float Kept(vec2 at) {
  vec4 texel = textureLod(picture, at, 0.0);
  return texel.a * smoothstep(CutEdge(), KeptEdge(), DistanceFromKey(texel.rgb));
}

// How much of a disc around the point is kept, from samples on a sunflower spiral.
float Halo(vec2 texelSize) {
  float count = min(glow.w, 32.0);
  float turn = 6.2832 * fract(52.9829 * fract(dot(gl_FragCoord.xy, vec2(0.06711, 0.00584))));
  float kept = 0.0;
  for (float i = 0.0; i < count; i += 1.0) {
    float angle = turn + i * 2.39996;
    kept += step(glow.z, Kept(point + vec2(cos(angle), sin(angle)) * sqrt((i + 0.5) / count) * glow.x * texelSize));
  }
  return pow(min(2.0 * kept / max(count, 1.0), 1.0), glow.y);
}

void main() {
  vec2 texelSize = 1.0 / vec2(textureSize(picture, 0));
  vec3 inset = vec3(cut.w * texelSize, 0.0);
  float alpha = min(Kept(point), min(min(Kept(point + inset.xz), Kept(point - inset.xz)),
                                     min(Kept(point + inset.zy), Kept(point - inset.zy))));
  vec3 rgb = textureLod(picture, point, 0.0).rgb;
  float tinge = 1.0 - smoothstep(KeptEdge(), KeptEdge() + cut.z, DistanceFromKey(rgb));
  vec4 figure = vec4(mix(rgb, vec3(Luminance(rgb)), tinge), 1.0) * alpha;
  vec4 halo = vec4(glowColor.rgb, 1.0) * glowColor.a * Halo(texelSize);
  result = WithEffect((figure + halo * (1.0 - alpha)) * color);
})";

}  // namespace shaders
