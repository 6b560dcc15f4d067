/*
 * Keeps one built prototype per name and hands out the shelf's only child. Find builds on first
 * request through a TemplateBuilder, while Define and Forget change the definitions and then drop
 * every prototype, since any of them may extend what has changed.
 */
#include "engine/scene/templates/TemplateLibrary.h"

#include "engine/scene/Node.h"
#include "engine/scene/templates/TemplateBuilder.h"

TemplateLibrary::TemplateLibrary(std::string folder) : definitions(std::move(folder)) {}
TemplateLibrary::~TemplateLibrary() = default;

TemplateLibrary& TemplateLibrary::OfTemplates() {
  static TemplateLibrary library("templates");
  return library;
}

TemplateLibrary& TemplateLibrary::OfScenes() {
  static TemplateLibrary library("scenes");
  return library;
}

Ptr<const Node> TemplateLibrary::Find(std::string_view name) {
  if (const auto built = shelves.find(name); built != shelves.end()) return built->second->Child(0);
  if (!Has(name)) return nullptr;

  // A scene extends scenes and places templates.
  const auto lookup = [this](std::string_view base) {
    // The library's own definitions come first, so a scene hides a template of the same name from
    // whatever extends it.
    const Ptr<const json::Value> own = definitions.Find(base);
    return own ? own : OfTemplates().definitions.Find(base);
  };
  TemplateBuilder builder(lookup, [&](std::string_view mistake) { definitions.Report(name, mistake); });
  return shelves.emplace(name, builder.Build(name)).first->second->Child(0);
}

void TemplateLibrary::Define(std::string_view jsonText) {
  definitions.Define(jsonText);
  DropPrototypes();
}

void TemplateLibrary::Forget() {
  definitions.Forget();
  DropPrototypes();
}

void TemplateLibrary::DropPrototypes() {
  // Trees go at the end of the frame, not here, as callers may still be using a prototype from
  // Find.
  for (auto& [name, shelf] : shelves) FreeAtFrameEnd(std::move(shelf));
  shelves.clear();
}
