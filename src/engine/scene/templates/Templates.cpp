/*
 * Forwards to the shared template library and makes instances by cloning its prototypes. The
 * definition is thus resolved once, on first use, and later instances only pay for the copy.
 */
#include "engine/scene/templates/Templates.h"

#include "engine/core/Console.h"
#include "engine/scene/Node.h"
#include "engine/scene/templates/TemplateLibrary.h"

bool Templates::Exists(std::string_view name) { return TemplateLibrary::OfTemplates().Has(name); }
std::vector<std::string> Templates::Names() { return TemplateLibrary::OfTemplates().Names(); }
Ptr<const Node> Templates::Find(std::string_view name) { return TemplateLibrary::OfTemplates().Find(name); }

Ptr<Node> Templates::Instantiate(std::string_view name, Ptr<Node> parent) {
  if (const Ptr<const Node> prototype = Find(name)) return prototype->Clone(parent);
  Console::Error("There is no template \"{}\"", name);
  return nullptr;
}

void Templates::Define(std::string_view jsonText) { TemplateLibrary::OfTemplates().Define(jsonText); }

// Scenes go too, because their prototypes may be built from templates.
void Templates::Forget() {
  TemplateLibrary::OfTemplates().Forget();
  TemplateLibrary::OfScenes().Forget();
}
