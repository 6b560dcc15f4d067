// Prepared node trees from content/templates. See docs/scenes.md.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

class Node;

namespace Templates {

bool Exists(std::string_view name);
std::vector<std::string> Names();

/// The template itself, to read or to Clone: it stands outside the scene and runs no hooks. Null if there is none.
Ptr<const Node> Find(std::string_view name);
/// A new instance. An unknown name logs an error and gives null.
Ptr<Node> Instantiate(std::string_view name, Ptr<Node> parent = nullptr);

/// Adds or replaces templates, given as the text of a file of content/templates.
void Define(std::string_view jsonText);
/// Forgets what was read and defined.
void Forget();

}  // namespace Templates
