// Definitions of one kind, each turned into a shared T by T::Compile when it is first asked for.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/assets/Definitions.h"

template <class T>
class CompiledLibrary {
 public:
  explicit CompiledLibrary(std::string folder) : definitions(std::move(folder)) {}

  /// Null for an unknown name, and, after logging the mistake, for a faulty definition.
  std::shared_ptr<const T> Find(std::string_view name) {
    if (const auto known = compiled.find(name); known != compiled.end()) return known->second;
    if (!definitions.Find(name)) return nullptr;

    std::shared_ptr<const T> result;
    try {
      result = Compile(name);
    } catch (const json::Error& error) {
      definitions.Report(name, error.what());
    }
    compiled.emplace(name, result);
    return result;
  }

  /// From a name, or from a definition written in place, which may extend named ones. Throws a json::Error.
  std::shared_ptr<const T> Read(const json::Value& nameOrDefinition) {
    if (!nameOrDefinition.IsString()) return Compile(nameOrDefinition);
    const std::shared_ptr<const T> found = Find(nameOrDefinition.AsString());
    if (!found) throw json::Error("\"" + nameOrDefinition.AsString() + "\" is missing or faulty");
    return found;
  }

  std::vector<std::string> Names() { return definitions.Names(); }

  void Define(std::string_view jsonText) {
    definitions.Define(jsonText);
    compiled.clear();
  }

  void Forget() {
    definitions.Forget();
    compiled.clear();
  }

 private:
  std::shared_ptr<const T> Compile(const json::Value& definition) {
    const auto lookup = [this](std::string_view base) { return definitions.Find(base); };
    return std::make_shared<T>(T::Compile(Inherit(definition, lookup)));
  }

  Definitions definitions;
  std::map<std::string, std::shared_ptr<const T>, std::less<>> compiled;
};
