// What code looks for by name inside the catalogue's templates. That each of them exists is the content check's matter.
#include <regex>

#include "battle/presentation/board/CombieLine.h"
#include "battle/presentation/board/FomationInfoUI.h"
#include "battle/presentation/motion/BulletLookLikeChanger.h"
#include "battle/presentation/scene/IconLoaders.h"
#include "engine/core/Text.h"
#include "engine/scene/templates/Templates.h"
#include "engine/scene/visuals/Camera.h"
#include "tests/support/EngineTest.h"

namespace {

using PartTest = std::function<bool(const Node&)>;

// Its signature is that of PartTest, so an instance such as Carries<Camera> can stand in the table
// as it is.
template <class T>
bool Carries(const Node& node) {
  return node.Get<T>();
}

// Takes clip names separated by spaces and asks for all of them. The names are captured by value
// because the returned check outlives this call.
PartTest Plays(std::string clips) {
  return [clips](const Node& node) {
    const Ptr<ClipPlayer> player = node.Get<ClipPlayer>();
    // The player is tested first, so a node without one fails the check and is not dereferenced.
    return player && std::ranges::all_of(Split(clips, ' '), [&](const auto& clip) { return player->HasClip(clip); });
  };
}

bool HasTwoLooks(const Node& node) {
  const Ptr<BulletLookLikeChanger> changer = node.Get<BulletLookLikeChanger>();
  return changer && changer->listBullet.size() == 2;
}

struct Contract {
  std::string templates;  // A regular expression, found anywhere in the name.
  // Separated by spaces, each relative to the template's root, with "." for the root itself. Every
  // path must satisfy holds.
  std::string paths;
  // Without a check of its own, a row only demands that the paths exist.
  PartTest holds = [](const Node&) { return true; };
};

// Rows add up: a template has to meet every row whose pattern its name matches. A name with
// _90003UI falls under both _9000[23]UI and _90003UI, so it needs Canvas/rate with its two speed
// clips and also Canvas/king with its own. Patterns are not anchored unless they say so with ^ or
// $, so a short one may take in more templates than intended. When code begins to look up another
// child or clip by name, its row belongs here.
const Contract kContracts[] = {
    {"MyGameCamera", "Root/Camera", Carries<Camera>},
    {"_SellBtn", "SellBtn SellBtn2"},
    {"_SellBtn", "Canvas/HpText", Carries<LabelView>},
    {"_CombieLineEffect", "Quad", Carries<CombieLine>},
    {"_CBastCardEffect", ".", Plays("CombieBastAni")},
    {"_CBastCardEffect", "Canvas/Fill Canvas/FillDi", Carries<UGUIIconLoader>},
    {"_FomationInfoUI", "Canvas/manpower/text", Plays("ShowRedManpower")},
    {"_FomationInfoUI", "Canvas/coinChange/text Canvas/manpowerChange/text", Plays("ShowAddCoin ShowSubCoin")},
    {"_9000[23]UI", "Canvas/rate", Plays("SpeedUpAni SpeedDownAni")},
    {"_90003UI", "Canvas/king", Plays("KingBuffAni1 KingBuffAni2")},
    {"_Pedestal", ".", Plays("Pedestal PedestalIdle")},
    {"_CoinTextEffect", "Canvas/text", Carries<LabelView>},
    {"_AddCoinAni|_AddCoinMax|_ErrorTip", "Canvas/Coin/Text", Carries<LabelView>},
    {"_LightningLink", "effect/Left effect/Right effect/Up effect/Down"},
    {"_GatePass", "Mode1 Mode2"},
    {"_GateEmpty", "root", [](const Node& node) -> bool { return node.GetInTree<LabelView>(); }},
    {"_TrackWall", "GWall/wall1 GWall/wall2"},
    {"_Fence", "Fence"},
    {"^(Base_MyUnits|Chapter7|Kings)_.*_([0-9]*|Hero8)(Unit|Boss|King)[0-9]?$", "Root"},
    {"_10013Unit|_20306_Unit", "Root/Bomb"},
    {"_10017_Unit|_20002_Unit4", "SpeedUpEffect/effect"},
    {"_TransferLineEffect", "LineEffect", Carries<SpriteView>},
    {"_10016_.*BulletEffect", ".", [](const Node& node) -> bool { return node.GetInTree<SpriteView>(); }},
    {"_LazerEffect", "Root/Bar", Carries<SpriteView>},
    {"_LazerEffect", "Root/End"},
    {"_DownLevelEffect", "Root", Plays("downlevelball downlevelballEffect")},
    {"_FenEffect", "Root", Plays("Fen2")},
    {"_20306_GrenadeBullet", "Root", Plays("Bomb1")},
    {"_IceEffect", ".", [](const Node& node) { return node.Child(0) && Carries<SpriteView>(*node.Child(0)); }},
    {"_10010_SpeedUpEffect", ".", [](const Node& node) { return node.ChildCount() == 2; }},
    {"_Hero8Bullet2?$|_10013Bullet[12]", ".", HasTwoLooks},
    {"_11005_Shiled2?$", ".", Plays("Idle1 Idle2")},
    {"_ShieldUI", "Canvas/bar", Carries<SpriteView>},
    {"_ShieldUI", "Canvas/hp Canvas/time", Carries<LabelView>},
};

}  // namespace

using TemplateContractTest = EngineTest;

TEST_F(TemplateContractTest, TemplatesHoldTheChildrenAndClipsThatCodeNames) {
  const std::vector<std::string> names = Templates::Names();
  for (const Contract& contract : kContracts) {
    // Compiled once per row, as it is then tried on every template name.
    const std::regex pattern(contract.templates);
    for (const std::string& name : names) {
      // A pattern that matches no name checks nothing and does not fail.
      if (!std::regex_search(name, pattern)) continue;
      for (const std::string& path : Split(contract.paths, ' ')) {
        const Ptr<Node> part = Templates::Find(name)->Find(path);
        // A missing part is null, so it must be tested before holds gets a reference to it. A
        // failure does not stop the loop, so one run names every broken template and path.
        EXPECT_TRUE(part && contract.holds(*part)) << name << ": \"" << path << "\" is missing or lacks something";
      }
    }
  }
}
