/*
 * Builds a template in two passes. BuildNode and AddMember first recurse through the definition,
 * resolving what it extends and its variables, adding child nodes, setting node properties and
 * installing behaviours whose filled fields are queued as records. Build then runs ReadRecord over
 * that queue, when every node that could be built exists, so a field may name a node that was
 * written later. Attempt wraps each member and each record, so a json::Error costs only the rest
 * of that step and is reported with its path.
 */
#include "engine/scene/templates/TemplateBuilder.h"

#include <algorithm>
#include <cctype>

#include "engine/scene/BehaviourFields.h"

namespace {

// ReadNodeReference gets only a path, so the node to search from is passed here. ReadRecord must
// set it before any field of a behaviour is read.
Ref<Node> nodeBeingRead;

/// "Particles#2" and "/slot#2" let a node have two of one name.
std::string WithoutNumber(std::string_view key) { return std::string(key.substr(0, key.find('#'))); }

template <class T>
T ReadAs(const json::Value& value) {
  T result{};
  json::Read(value, result, json::Unknown::Reject);
  return result;
}

// Two numbers leave z at 0: [3, 4] becomes (3, 4, 0).
Vec3 ReadPosition(const json::Value& value) {
  return value.IsArray() && value.size() == 2 ? Vec3(ReadAs<Vec2>(value), 0) : ReadAs<Vec3>(value);
}

// One number scales all axes alike. Two leave z at 1, as 0 would flatten whatever has depth.
Vec3 ReadScale(const json::Value& value) {
  if (value.IsNumber()) return Vec3(value.AsFloat());
  return value.IsArray() && value.size() == 2 ? Vec3(ReadAs<Vec2>(value), 1) : ReadAs<Vec3>(value);
}

void SetProperty(Node& node, std::string_view key, const json::Value& value) {
  if (key == "at") {
    node.localPosition = ReadPosition(value);
  } else if (key == "angles") {
    node.SetLocalAngles(value.IsNumber() ? Vec3(0, 0, value.AsFloat()) : ReadAs<Vec3>(value));
  } else if (key == "scale") {
    node.localScale = ReadScale(value);
  } else if (key == "tint") {
    node.tint = ReadAs<Color>(value);
  } else if (key == "active") {
    node.SetActive(value.AsBool());
  } else if (key == "billboard") {
    node.billboard = value.AsBool();
  } else {
    throw json::Error("a node has no such property");
  }
}

}  // namespace

Ptr<Node> ReadNodeReference(const json::Value& path) {
  const Ptr<Node> node = nodeBeingRead->Find(path.AsString());
  if (!node) throw json::Error("there is no node \"" + path.AsString() + "\"");
  return node;
}

std::unique_ptr<Node> TemplateBuilder::Build(std::string_view name) {
  std::unique_ptr<Node> shelf(new Node(""));
  Node& root = *shelf->AddChild(std::string(name));
  // The root is written as a bare name, which BuildNode treats as {"extends": name}, so it takes
  // the same way as any child.
  Attempt("extends", [&] { BuildNode(root, name, nullptr, ""); });
  for (const Record& record : records) Attempt(record.path, [&] { ReadRecord(record); });
  return shelf;
}

void TemplateBuilder::BuildNode(Node& node, const json::Value& written, const Variables* outer,
                                const std::string& path) {
  constexpr int kDeepestTree = 32;
  // Each level of children adds a slash to the path, so a template that contains itself reaches
  // the limit instead of recursing without end. The error is caught around the child that went too
  // deep, and the levels above it stay.
  if (std::ranges::count(path, '/') > kDeepestTree) throw json::Error("the template holds itself");

  // What a child extends may be a variable's choice.
  json::Value own = written.IsString() ? json::Value::Object({{"extends", written}}) : written;
  // Must come before Inherit, which needs the final name to look up. The other members are filled
  // later, in AddMember.
  if (outer && own.Find("extends")) own.Set("extends", outer->Fill(own["extends"]));
  if (own["extends"].IsString()) node.templateName = own["extends"].AsString();

  const json::Value definition = Inherit(own, lookup);
  const Variables variables(definition, outer);
  for (size_t i = 0; i < definition.size(); ++i) {
    const std::string& key = definition.Keys()[i];
    const json::Value& value = definition.Items()[i];
    if (Variables::IsName(key) || value.IsNull()) continue;

    // A child's key joins on directly and other members follow a space: "/arm", then "/arm/hand",
    // then "/arm/hand Particles#2".
    const std::string memberPath = key.starts_with('/') || path.empty() ? path + key : path + " " + key;
    Attempt(memberPath, [&] { AddMember(node, key, value, variables, memberPath); });
  }
}

void TemplateBuilder::AddMember(Node& node, const std::string& key, const json::Value& value,
                                const Variables& variables, const std::string& path) {
  // The first character decides the kind: a slash is a child, a capital a behaviour, anything else
  // a property. A child gets its value unfilled along with these variables, because it has a
  // definition of its own to resolve first.
  if (key.starts_with('/')) return BuildNode(*node.AddChild(WithoutNumber(key.substr(1))), value, &variables, path);
  if (!std::isupper(static_cast<unsigned char>(key[0]))) return SetProperty(node, key, variables.Fill(value));

  const BehaviourMaker maker = BehaviourTypes::Find(WithoutNumber(key));
  if (!maker) throw json::Error("there is no such behaviour");
  // Filled before Install, so that a value that cannot be filled leaves no behaviour without a
  // record.
  json::Value fields = variables.Fill(value);
  records.push_back({node.Install(maker), std::move(fields), path});
}

void TemplateBuilder::ReadRecord(const Record& record) {
  nodeBeingRead = record.behaviour->GetNode();
  json::FieldReader reader(record.fields, json::Unknown::Reject);
  bool enabled = true;
  // Read here for all behaviours, and true when left out. Finish has to come last, once the
  // behaviour has asked for its own fields.
  reader("enabled", enabled);
  record.behaviour->SetEnabled(enabled);
  record.behaviour->ReadFields(reader);
  reader.Finish();
}

// Catches json::Error alone; any other exception ends the whole build. What the step did before it
// threw is kept.
void TemplateBuilder::Attempt(const std::string& path, const Action& step) {
  try {
    step();
  } catch (const json::Error& error) {
    report(path + ": " + error.what());
  }
}
