/*
 * Runs the one tree under a hidden top node: Load looks up a prototype, destroys the roots that
 * are not kept, and clones the prototype under the top.
 */
#include "engine/scene/Scene.h"

#include "engine/core/Console.h"
#include "engine/scene/Node.h"
#include "engine/scene/templates/TemplateLibrary.h"

namespace {

std::string sceneName;

// Without a slash, rfind gives npos, and npos + 1 wraps to 0, so the whole address is the name.
std::string_view SceneNameOf(std::string_view address) { return address.substr(address.rfind('/') + 1); }

}  // namespace

bool Scene::Exists(std::string_view address) { return TemplateLibrary::OfScenes().Has(SceneNameOf(address)); }

bool Scene::Load(std::string_view address) {
  const Ptr<const Node> prototype = TemplateLibrary::OfScenes().Find(SceneNameOf(address));
  if (!prototype) {
    Console::Error("There is no scene \"{}\"", address);
    return false;
  }
  for (const Ptr<Node> root : Roots()) {
    if (!root->IsKeptAcrossScenes()) root->Destroy();
  }
  // Set before cloning, so the new behaviours' hooks read the new name.
  sceneName = prototype->name;
  prototype->Clone();
  return true;
}

const std::string& Scene::Name() { return sceneName; }
std::vector<Ptr<Node>> Scene::Roots() { return Top().Children(); }
Ptr<Node> Scene::Find(std::string_view path) { return path.empty() ? nullptr : Top().Find(path); }

// Asks for the last child afresh each time, so nodes that a hook adds go too; with none left,
// Child(-1) is null.
void Scene::Clear() {
  while (const Ptr<Node> newest = Top().Child(Top().ChildCount() - 1)) newest->Destroy();
  sceneName.clear();
}

Node& Scene::Top() {
  // Never freed: behaviours must not be torn down among the statics at exit.
  static Node* const top = [] {
    auto* node = new Node("");
    // Set by hand: without a parent, PassActiveDown would work out false.
    node->activeInScene = true;
    return node;
  }();
  return *top;
}
