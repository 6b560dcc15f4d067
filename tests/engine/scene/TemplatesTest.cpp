/*
 * Checks how JSON templates become nodes: inheritance, variables, references between nodes, and
 * the errors that mistakes give. TestSign supplies a plain number, a direct reference and
 * references nested in a list, and records its label's text at creation, which shows what is
 * already in place when OnCreate runs. The last test looks up every clip, rig, template and scene
 * that the libraries name.
 */
#include "engine/scene/templates/Templates.h"

#include "engine/animation/Rig.h"
#include "engine/scene/BehaviourFields.h"
#include "engine/scene/templates/TemplateLibrary.h"
#include "engine/scene/visuals/LabelView.h"
#include "tests/support/EngineTest.h"

namespace {

class TemplatesTest : public EngineTest {};

class TestSign : public Behaviour {
 public:
  struct Slot {
    Ref<Node> node;
    JSON_FIELDS(node)
  };

  int size = 7;
  Ref<LabelView> label;
  std::vector<Slot> slots;
  BEHAVIOUR_FIELDS(size, label, slots)

  std::string textAtCreation;

 private:
  void OnCreate() override { textAtCreation = label ? label->Text() : ""; }
};
// Definitions can use "TestSign" as a key only once it is registered; otherwise it would be
// reported as no such behaviour.
REGISTER_BEHAVIOUR(TestSign);

TEST_F(TemplatesTest, InheritsOverridesAndPointsReferencesAtEachCopy) {
  // Heir's "$text" replaces Base's and is handed on to Canvas/text, giving "<heir>", while the
  // slot passes nothing and shows "<default>". "#2" tells apart two children that are both named
  // "slot", and null removes the inherited "/spare", which leaves three children.
  Templates::Define(R"({
    "Text": {"$text": "default", "LabelView": {"text": "<${text}>"}},
    "Base": {"$text": "base", "TestSign": {"label": "Canvas/text", "slots": [{"node": "slot"}]},
             "/Canvas/text": {"extends": "Text", "$text": "$text"}, "/slot": "Text", "/slot#2": {}, "/spare": {}},
    "Heir": {"extends": "Base", "$text": "heir", "/slot": {"at": [1, 2], "active": false}, "/spare": null}
  })");
  const Ptr<Node> first = Templates::Instantiate("Heir");
  const Ptr<Node> second = first->Clone(first);

  for (const Ptr<Node> node : {first, second}) {
    const Ptr<TestSign> sign = node->Get<TestSign>();
    EXPECT_EQ(node->templateName, "Heir");
    EXPECT_EQ(sign->size, 7);
    EXPECT_EQ(sign->textAtCreation, "<heir>");
    // Each copy has to refer to its own child; a clone that kept the first node's reference would
    // fail here.
    EXPECT_EQ(sign->label->GetNode(), node->Find("Canvas/text"));
    EXPECT_EQ(sign->slots.at(0).node.Get(), node->Child(1).Get());
    EXPECT_EQ(node->Child(1)->Get<LabelView>()->Text(), "<default>");
    EXPECT_EQ(node->Child(1)->localPosition, Vec3(1, 2, 0));
    EXPECT_FALSE(node->Child(1)->IsActiveInScene());
    EXPECT_EQ(node->Child(2)->name, "slot");
  }
  EXPECT_EQ(second->ChildCount(), 3);
  EXPECT_EQ(Templates::Find("Heir")->Get<TestSign>()->textAtCreation, "");
}

TEST_F(TemplatesTest, AMistakeIsNamedAndTheTemplateStillStands) {
  // Each definition becomes the template "Bad", which is why naming "Bad" inside one closes a
  // loop.
  const std::pair<std::string, std::string> cases[] = {
      {R"({"Nonsense": {}})", "Nonsense: there is no such behaviour"},
      {R"({"/a": {"TestSign": {"sise": 1}}})", "sise"},
      {R"({"TestSign": {"label": "gone"}})", "no node \"gone\""},
      {R"({"TestSign": {"label": "."}})", "has no LabelView"},
      {R"({"SpriteView": {"picture": "No/Such"}})", "no picture \"No/Such\""},
      {R"({"Skeleton": {"rig": "foot", "clip": "Dance"}})", "no clip \"Dance\""},
      {R"({"at": "$where"})", "no variable $where"},
      {R"({"$a": "$b", "$b": "$a", "at": "$a"})", "depends on itself"},
      {R"({"extends": "Bad"})", "extends itself"},
      {R"({"/inner": "Bad"})", "holds itself"},
  };
  for (const auto& [definition, message] : cases) {
    Templates::Define(R"({"Bad": )" + definition + "}");
    EXPECT_TRUE(Templates::Instantiate("Bad"));
    // ElementsAre with one matcher demands exactly one error, so a mistake that is reported twice
    // fails too.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr(message))) << definition;
  }
}

class ShippedDefinitions : public EngineTest {};

TEST_F(ShippedDefinitions, AllBuildWithoutAMistake) {
  for (const std::string& name : ClipSet::Library().Names()) EXPECT_TRUE(ClipSet::Library().Find(name)) << name;
  for (const std::string& name : Rig::Library().Names()) EXPECT_TRUE(Rig::Library().Find(name)) << name;
  for (TemplateLibrary* library : {&TemplateLibrary::OfTemplates(), &TemplateLibrary::OfScenes()}) {
    // Without this an empty library would pass, as the loop below would have nothing to look up.
    EXPECT_FALSE(library->Names().empty());
    for (const std::string& name : library->Names()) library->Find(name);
  }
}

}  // namespace
