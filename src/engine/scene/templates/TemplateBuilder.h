// Turns one definition into a node tree that stands outside the scene.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Definitions.h"

class Behaviour;
class Node;

class TemplateBuilder {
 public:
  using Reporter = std::function<void(std::string_view mistake)>;

  TemplateBuilder(DefinitionLookup lookup, Reporter report) : lookup(std::move(lookup)), report(std::move(report)) {}

  /// Gives the tree's hidden parent.
  std::unique_ptr<Node> Build(std::string_view name);

 private:
  /// Fields are read once the whole tree stands, as they may refer to any part of it.
  struct Record {
    Behaviour* behaviour;
    json::Value fields;
    std::string path;
  };

  void BuildNode(Node& node, const json::Value& written, const Variables* outer, const std::string& path);
  void AddMember(Node& node, const std::string& key, const json::Value& value, const Variables& variables,
                 const std::string& path);
  void ReadRecord(const Record& record);
  void Attempt(const std::string& path, const Action& step);

  DefinitionLookup lookup;
  Reporter report;
  std::vector<Record> records;
};
