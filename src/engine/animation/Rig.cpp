/*
 * Compiles a rig definition into a flat list of parts, plus the orders and clip bindings that
 * drawing needs. CompileLook reads the parts, sorts them by depth and by drawing order, then
 * matches them to the clips' targets. Skins go through the same steps, from the definition with
 * their changes merged in. They share the base rig's clip set, so target numbers mean the same in
 * every skin.
 */
#include "engine/animation/Rig.h"

#include <algorithm>
#include <numeric>

#include "engine/core/List.h"
#include "engine/scene/BehaviourFields.h"

namespace {

/// One number for both axes, or one for each.
void ReadPartScale(json::FieldReader& field, Vec2& scale) {
  json::Value written;
  field("scale", written);
  if (written.IsNumber()) {
    scale = Vec2(written.AsFloat());
  } else {
    json::ReadAt("scale", written, scale, json::Unknown::Reject);
  }
}

void ReadPart(Rig& rig, Rig::Part& part, const json::Value& written) {
  json::FieldReader field(written, json::Unknown::Reject);
  std::string on;
  field("on", on);
  field("at", part.at);
  field("angle", part.angle);
  ReadPartScale(field, part.scale);
  field("picture", part.picture);
  field("color", part.color);
  field("alpha", part.alpha);
  field("additive", part.additive);
  field("order", part.order);
  field.Finish();

  // An empty "on" finds part 0, whose name is empty, so such a part sits on the whole figure.
  part.parent = rig.PartNumber(on);
  if (part.parent == Rig::kNone) throw json::Error("there is no part \"" + on + "\" to be on");
}

void ReadParts(Rig& rig, const json::Value& parts) {
  // All names are added before any part is read, so a part can be on one that is written after it.
  for (const std::string& name : parts.Keys()) rig.parts.push_back({.name = name, .parent = 0});
  for (size_t i = 0; i < parts.size(); ++i) {
    try {
      // Part 0 is the figure, hence i + 1. A null part keeps its number with default values.
      if (!parts.Items()[i].IsNull()) ReadPart(rig, rig.parts[i + 1], parts.Items()[i]);
    } catch (json::Error& error) {
      error.Within(parts.Keys()[i]);
      throw;
    }
  }
}

int DepthOfPart(const Rig& rig, int part) {
  int depth = 0;
  for (int above = part; above != Rig::kNone; above = rig.parts[above].parent) {
    // Without a loop, a climb can't visit more parts than there are. With three parts, a depth of
    // 4 proves that one came up twice.
    if (++depth > Count(rig.parts)) throw json::Error("the part \"" + rig.parts[part].name + "\" is on itself");
  }
  return depth;
}

void OrderParts(Rig& rig) {
  rig.backToFront.resize(rig.parts.size());
  std::iota(rig.backToFront.begin(), rig.backToFront.end(), 0);
  rig.parentsFirst = rig.backToFront;
  // Drawing places each part from its parent's placement, so parents must come first. Measuring
  // the depths also rejects parts that loop.
  std::ranges::stable_sort(rig.parentsFirst, {}, [&rig](int part) { return DepthOfPart(rig, part); });
  // Parts with equal order stay in number order, so the later one is drawn on top.
  std::ranges::stable_sort(rig.backToFront, {}, [&rig](int part) { return rig.parts[part].order; });
}

/// Clips are shared between rigs, so one may move a part that this rig lacks.
void BindClips(Rig& rig) {
  for (const std::string& target : rig.clips->Targets()) {
    const int part = rig.PartNumber(target);
    // The count before the push is the index of the pose added below. Targets the rig lacks get a
    // pose too, which keeps the list in step with target numbers.
    if (part != Rig::kNone) rig.parts[part].clipTarget = Count(rig.restPoses);
    rig.restPoses.push_back(Pose::AtRest(Color().WithAlpha(part == Rig::kNone ? 1 : rig.parts[part].alpha)));
  }
}

/// A skin keeps the clips of its rig.
Rig CompileLook(const json::Value& definition, std::shared_ptr<const ClipSet> clips) {
  json::Value filled = json::Value::Object();
  const Variables variables(definition);
  for (const std::string& key : definition.Keys()) {
    // Variables, skins and clips are left out because the reader below rejects unknown keys.
    if (!Variables::IsName(key) && key != "skins" && key != "clips") filled.Set(key, variables.Fill(definition[key]));
  }

  Rig rig{.parts = {Rig::Part()}, .clips = std::move(clips)};
  json::FieldReader field(filled, json::Unknown::Reject);
  json::Value parts;
  field("parts", parts);
  ReadPartScale(field, rig.parts[0].scale);
  field.Finish();

  ReadParts(rig, parts);
  OrderParts(rig);
  BindClips(rig);
  return rig;
}

}  // namespace

CompiledLibrary<Rig>& Rig::Library() {
  static CompiledLibrary<Rig> library("rigs");
  return library;
}

Rig Rig::Compile(const json::Value& definition) {
  const json::Value& clips = definition["clips"];
  // A rig without clips gets an empty set instead of null, so code such as Skeleton::HasClip can
  // use the pointer unchecked.
  Rig rig = CompileLook(definition, ClipSet::Library().Read(clips.IsNull() ? json::Value::Object() : clips));

  const json::Value& skins = definition["skins"];
  for (const std::string& name : skins.Keys()) {
    const json::Value changes = Inherit(name, [&skins](std::string_view other) { return skins.Find(other); });
    json::Value dressed = definition;
    MergeInto(dressed, changes);
    // A skin without changes is stored as null: its name is still known, and Wearing falls back to
    // the base rig.
    rig.skins[name] = changes.size() == 0 ? nullptr : std::make_shared<Rig>(CompileLook(dressed, rig.clips));
  }
  return rig;
}

int Rig::PartNumber(std::string_view name) const {
  const auto found = std::ranges::find(parts, name, &Part::name);
  return found == parts.end() ? kNone : static_cast<int>(found - parts.begin());
}

const Rig& Rig::Wearing(std::string_view skin) const {
  const auto found = skins.find(skin);
  return found != skins.end() && found->second ? *found->second : *this;
}
