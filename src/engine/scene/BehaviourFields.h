// Lets a behaviour be authored in templates and copied with its node:
//
//     class Gate : public Behaviour {
//      public:
//       float speed = 1;
//       Ref<Node> door;                      // In a template: a path from the behaviour's node, such as "Root/door".
//       std::vector<Ref<LabelView>> signs;   // The same; the behaviour of that type on the node there.
//       SpriteHandle icon;                   // A picture's short name.
//       BEHAVIOUR_FIELDS(speed, door, signs, icon)
//     };
//
//     REGISTER_BEHAVIOUR(Gate);  // In Gate.cpp.
//
// Anything that JSON_FIELDS takes can be listed, and records may hold references too. What is not listed starts at its
// default in a copy. A class whose base has fields lists those as well.
#pragma once

#include <string_view>
#include <tuple>
#include <vector>

#include "engine/core/Json.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Node.h"
#include "engine/scene/NodeCopy.h"

#define BEHAVIOUR_FIELDS(...)                                                                                    \
  auto ListedFields() { return std::tie(__VA_ARGS__); }                                                          \
  void ReadFields(json::FieldReader& reader_) override { json::VisitNamed(reader_, #__VA_ARGS__, __VA_ARGS__); } \
  void CopyFields(const Behaviour& original_, const NodeCopy& copy_) override {                                  \
    ListedFields() = static_cast<decltype(*this)>(const_cast<Behaviour&>(original_)).ListedFields();             \
    copy_.Redirect(__VA_ARGS__);                                                                                 \
  }

#define REGISTER_BEHAVIOUR(Type) \
  [[maybe_unused]] static const bool kRegistered##Type = BehaviourTypes::Add(#Type, MakeBehaviour<Type>)

/// The behaviours that templates can name.
namespace BehaviourTypes {

bool Add(std::string_view name, BehaviourMaker maker);
/// Null for an unknown name.
BehaviourMaker Find(std::string_view name);

}  // namespace BehaviourTypes

/// The node at a path from the behaviour whose record is being read. Throws a json::Error if there is none.
Ptr<Node> ReadNodeReference(const json::Value& path);

struct Material;

namespace json {

template <class T>
struct Codec<Ref<T>> {
  static void Read(const Value& source, Ref<T>& target, Unknown) {
    const Ptr<Node> node = ReadNodeReference(source);
    if constexpr (std::is_same_v<T, Node>) {
      target = node;
    } else {
      target = node->Get<T>();
      if (!target) throw Error("the node \"" + source.AsString() + "\" has no " + TypeName(typeid(T)));
    }
  }
};

/// A short name or an address; empty for no picture.
template <>
struct Codec<SpriteHandle> {
  static void Read(const Value& source, SpriteHandle& target, Unknown);
};

template <>
struct Codec<std::shared_ptr<Material>> {
  static void Read(const Value& source, std::shared_ptr<Material>& target, Unknown unknown);
};

}  // namespace json
