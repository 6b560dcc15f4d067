// What a cut-out figure is made of, from content/rigs. Lengths are pixels of its art, with y up. See docs/scenes.md.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Clip.h"
#include "engine/render/Sprite.h"

struct Rig {
  static constexpr int kNone = -1;

  struct Part {
    std::string name;
    int parent = kNone;
    int clipTarget = kNone;
    Vec2 at{0, 0};
    float angle = 0;
    Vec2 scale{1, 1};
    SpriteHandle picture;
    Color color;
    float alpha = 1;  // Unlike the colour, it passes to the parts on this one, and clips replace it.
    bool additive = false;
    int order = 0;
  };

  static CompiledLibrary<Rig>& Library();
  static Rig Compile(const json::Value& definition);

  int PartNumber(std::string_view name) const;
  /// The rig in a skin, with its parts under the same numbers; itself for an unknown one.
  const Rig& Wearing(std::string_view skin) const;

  /// The first stands for the whole figure and has no name.
  std::vector<Part> parts;
  std::vector<int> parentsFirst;
  std::vector<int> backToFront;
  std::shared_ptr<const ClipSet> clips;
  std::vector<Pose> restPoses;                                           // By clip target.
  std::map<std::string, std::shared_ptr<const Rig>, std::less<>> skins;  // Null for one that changes nothing.
};
