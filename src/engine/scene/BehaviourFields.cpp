/*
 * Keeps the table from names to makers, which registrations fill and lookups read, and turns JSON
 * values into the pictures and materials that behaviour fields hold.
 */
#include "engine/scene/BehaviourFields.h"

#include <map>

#include "engine/render/Material.h"
#include "engine/render/SpriteCatalog.h"

namespace {

// Built on the first call, since registrations run among the static initialisers of other files,
// in no fixed order between them.
std::map<std::string, BehaviourMaker, std::less<>>& MakersByName() {
  static std::map<std::string, BehaviourMaker, std::less<>> makers;
  return makers;
}

}  // namespace

// False if the name is taken; the first maker then stays.
bool BehaviourTypes::Add(std::string_view name, BehaviourMaker maker) {
  return MakersByName().emplace(name, maker).second;
}

BehaviourMaker BehaviourTypes::Find(std::string_view name) {
  const auto found = MakersByName().find(name);
  return found == MakersByName().end() ? nullptr : found->second;
}

void json::Codec<SpriteHandle>::Read(const Value& source, SpriteHandle& target, Unknown) {
  const std::string& name = source.AsString();
  // An empty name skips the lookup, so only a name that finds nothing throws.
  target = name.empty() ? nullptr : SpriteCatalog::Find(name);
  if (!target && !name.empty()) throw Error("there is no picture \"" + name + "\"");
}

void json::Codec<std::shared_ptr<Material>>::Read(const Value& source, std::shared_ptr<Material>& target,
                                                  Unknown unknown) {
  // A new material for each record read, so two records never share one.
  target = std::make_shared<Material>();
  FieldReader field(source, unknown);
  field("tint", target->tint);
  field("alpha", target->alpha);
  field("flash", target->flash);
  field("glaze", target->glaze);
  field("grey", target->grey);
  field("hueShift", target->hueShift);
  field("additive", target->additive);
  field("textureOffset", target->textureOffset);
  field("textureScale", target->textureScale);
  field.Finish();
}
