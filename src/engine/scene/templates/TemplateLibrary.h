// The node trees of one folder of definitions, each built when it is first asked for.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/Definitions.h"

class Node;

class TemplateLibrary {
 public:
  static TemplateLibrary& OfTemplates();
  static TemplateLibrary& OfScenes();

  bool Has(std::string_view name) { return definitions.Find(name) != nullptr; }
  std::vector<std::string> Names() { return definitions.Names(); }
  /// Mistakes are logged, and what is sound is built all the same. Null for an unknown name.
  Ptr<const Node> Find(std::string_view name);

  void Define(std::string_view jsonText);
  void Forget();

 private:
  explicit TemplateLibrary(std::string folder);
  ~TemplateLibrary();

  void DropPrototypes();

  Definitions definitions;
  std::map<std::string, std::unique_ptr<Node>, std::less<>> shelves;  // Each holds one prototype.
};
