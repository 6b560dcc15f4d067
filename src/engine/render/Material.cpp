/*
 * Lets the values of a material be set and read by name. Two tables map the float names to
 * members, one for the material itself and one for its chroma key, while colours and the offset
 * are matched by hand. Setting a key parameter creates the key; reading one does not.
 */
#include "engine/render/Material.h"

#include <utility>

#include "engine/core/Console.h"

namespace {

template <class Member>
using Parameter = std::pair<std::string_view, Member>;

// The names do not follow the members: "_Alpha" sets glaze, and "_GroundAlpha" sets alpha.
constexpr Parameter<float Material::*> kPlainFloats[] = {
    {"_HitEffectBlend", &Material::flash}, {"_Alpha", &Material::glaze},       {"_Gray", &Material::grey},
    {"_HsvShift", &Material::hueShift},    {"_GroundAlpha", &Material::alpha},
};

constexpr Parameter<float ChromaKey::*> kKeyFloats[] = {
    {"_Similarity", &ChromaKey::similarity},
    {"_Smoothness", &ChromaKey::smoothness},
    {"_Spill", &ChromaKey::spill},
    {"_AlphaInset", &ChromaKey::alphaInset},
    {"_GlowIntensity", &ChromaKey::glowIntensity},
    {"_GlowSize", &ChromaKey::glowSize},
    {"_GlowSoftness", &ChromaKey::glowSoftness},
    {"_GlowThreshold", &ChromaKey::glowThreshold},
    {"_GlowSampleCount", &ChromaKey::glowSampleCount},
};

// Compares whole names, so "_Alpha" does not match "_AlphaInset". No match gives a null member
// pointer, which the callers test as false.
template <class Member, std::size_t Count>
Member FindParameter(const Parameter<Member> (&parameters)[Count], std::string_view name) {
  for (const auto& [known, member] : parameters) {
    if (known == name) return member;
  }
  return nullptr;
}

// A key made here starts with ChromaKey's defaults, so setting just "_Spill" also brings a green
// key colour and a similarity of 0.8.
ChromaKey& KeyOf(Material& material) {
  if (!material.chromaKey) material.chromaKey.emplace();
  return *material.chromaKey;
}

void ReportUnknownParameter(std::string_view name) { Console::Error("Materials have no parameter \"{}\"", name); }

}  // namespace

void Material::SetFloat(std::string_view name, float value) {
  if (const auto plain = FindParameter(kPlainFloats, name)) {
    this->*plain = value;
  } else if (const auto keyed = FindParameter(kKeyFloats, name)) {
    KeyOf(*this).*keyed = value;
  } else {
    ReportUnknownParameter(name);
  }
}

float Material::GetFloat(std::string_view name) const {
  if (const auto plain = FindParameter(kPlainFloats, name)) return this->*plain;
  // Without a key this reads a default one: "_Similarity" gives 0.8, and the material stays
  // unkeyed.
  if (const auto keyed = FindParameter(kKeyFloats, name)) return chromaKey.value_or(ChromaKey()).*keyed;
  ReportUnknownParameter(name);
  return 0;
}

void Material::SetColor(std::string_view name, const Color& value) {
  if (name == "_TintColor") {
    tint = value;
  } else if (name == "_KeyColor") {
    KeyOf(*this).keyColor = value;
  } else if (name == "_GlowColor") {
    KeyOf(*this).glowColor = value;
  } else {
    ReportUnknownParameter(name);
  }
}

void Material::SetVector(std::string_view name, Vec2 value) {
  if (name == "_offset") {
    textureOffset = value;
  } else {
    ReportUnknownParameter(name);
  }
}
