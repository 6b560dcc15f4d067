// Commands for looking at scenes, templates and figures while authoring them.
#include <regex>

#include "engine/animation/ClipPlayer.h"
#include "engine/animation/Skeleton.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/templates/Templates.h"
#include "engine/scene/visuals/LabelView.h"
#include "tools/drive/Driver.h"

namespace {

// Throws instead of returning null, so callers can use the result without a check.
Ptr<Node> NodeAtPath(const std::string& path) {
  if (const Ptr<Node> node = Scene::Find(path)) return node;
  throw DriveError(fmt::format("there is no node \"{}\"", path));
}

void PrintNodes(Driver& driver, const Node& node, int depth) {
  // Ends the whole branch: children of an inactive node are not printed either, even if they are
  // active themselves.
  if (!node.IsActive()) return;
  const Vec3 at = node.WorldPosition();
  const Ptr<LabelView> label = node.Get<LabelView>();
  // The empty string padded to twice the depth makes the indent, so a node at depth 3 starts after
  // six spaces. A node with a label also shows its text in quotes.
  driver.Print(fmt::format("{:{}}{} ({:.2f} {:.2f} {:.2f}){}", "", depth * 2, node.name, at.x, at.y, at.z,
                           label ? " \"" + label->Text() + "\"" : ""));
  for (const Ptr<Node> child : node.Children()) PrintNodes(driver, *child, depth + 1);
}

void ListNodes(Driver& driver, const Words& words) {
  for (const Ptr<Node> root : words.Has(0) ? std::vector{NodeAtPath(words.Text(0))} : Scene::Roots())
    PrintNodes(driver, *root, 0);
}

void SpawnTemplate(Driver&, const Words& words) {
  if (const Ptr<Node> node = Templates::Instantiate(words.Text(0)))
    node->localPosition = Vec3(words.Number(1), words.Number(2), words.Number(3));
}

/// Rows run towards -z from the origin. Each place is a "GalleryPlace", whose label gets the end of the name.
void SpawnGallery(Driver&, const Words& words) {
  constexpr int kColumns = 16;
  constexpr float kSpacing = 5;
  // An ill-formed pattern makes the constructor throw, before anything is placed.
  const std::regex pattern(words.Text(0));
  // The leading .* is greedy, so the cut reaches the last of these prefixes: "MyUnits_A_Effect_B"
  // becomes "B".
  const std::regex folders("^.*(MyUnits|MyCommonBullet|Effect|Buff|Unit|Kings)_");
  int count = 0;
  for (const std::string& name : Templates::Names()) {
    if (!std::regex_search(name, pattern)) continue;
    const Ptr<Node> place = Templates::Instantiate("GalleryPlace");
    // Number 18, counted from 0, falls in column 2 of row 1 and so stands at (10, 0, -5).
    place->localPosition = Vec3(count % kColumns, 0, -(count / kColumns)) * kSpacing;
    place->GetInTree<LabelView>()->SetText(std::regex_replace(name, folders, ""));
    // Made as a child of its place, so it moves there with it. The full name is needed here; the
    // shortened one is just for the label.
    Templates::Instantiate(name, place);
    ++count;
  }
  // Counts matches and not names, so a pattern that fits nothing fails the script.
  if (count == 0) throw DriveError("no template has such a name");
}

void PlayClipUnder(Driver&, const Words& words) {
  const Ptr<Node> node = NodeAtPath(words.Text(0));
  const std::string& clip = words.Text(1);
  auto figures = node->GetAllInTree<Skeleton>();
  auto players = node->GetAllInTree<ClipPlayer>();
  // A tree may mix figures with and without the clip. Those lacking it are dropped first, so Play
  // is called just on ones that have it, and the command fails if neither kind is left.
  std::erase_if(figures, [&clip](Ptr<Skeleton> figure) { return !figure->HasClip(clip); });
  std::erase_if(players, [&clip](Ptr<ClipPlayer> player) { return !player->HasClip(clip); });
  if (figures.empty() && players.empty()) throw DriveError("nothing there has that clip");
  for (const Ptr<Skeleton> figure : figures) figure->Play(clip, false);
  for (const Ptr<ClipPlayer> player : players) player->Play(clip);
}

// None of these handlers steps the driver. What they load, place or play moves on when a later
// command, such as wait, runs frames.
const DriveCommand kSceneCommands[] = {
    {"scene NAME", "loads a scene", [](Driver&, const Words& words) { Scene::Load(words.Text(0)); }},
    {"spawn TEMPLATE X Y Z", "places an instance of a template", SpawnTemplate},
    {"gallery PATTERN", "lines up every template whose name holds that regular expression", SpawnGallery},
    {"play NODE CLIP", "plays a clip on all under a node that have it", PlayClipUnder},
    {"nodes [NODE]", "prints the active nodes with their world positions", ListNodes},
};

}  // namespace
