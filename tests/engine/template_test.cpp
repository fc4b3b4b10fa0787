/*
 * Checks how JSON templates become object trees, covering parameters, templates used inside
 * others, event lists and loading errors. The fixture registers a small component and writes two
 * template assets, and the tests then build objects from inline JSON that refers to them. Values
 * reach the component through its described fields, and its awake callback records what its
 * reference saw at that moment.
 */
#include "engine/object/template.h"

#include "engine/object/references.h"
#include "engine/object/resources.h"
#include "support/engine_test.h"

namespace kivo {
namespace {

using testing::HasSubstr;

struct Gadget : Component {
  static void Describe(Class<Gadget>& c) {
    c.Field("text", &Gadget::text);
    c.Field("count", &Gadget::count);
    c.Field("partner", &Gadget::partner);
    c.Field("onUse", &Gadget::onUse);
    c.Action("Add", &Gadget::Add);
  }
  void Add(int amount) { count += amount; }
  // Copies the partner's text at awake time, which lets a test prove that the reference and the
  // partner's own fields were set by then.
  void OnAwake() override { partnerTextAtAwake = partner ? partner->text : ""; }

  std::string text, partnerTextAtAwake;
  int count = 0;
  Ref<Gadget> partner;
  ActionList onUse;
};

class TemplateTest : public EngineTest {
 protected:
  TemplateTest() {
    classes.Add<Gadget>();
    // A placeholder can be the whole value, where $(count) still fills an int field, or part of a
    // longer text, where <$(title)> gives <Card>. Two objects are called Label, and the partner
    // has to be the card's own child, not the one below Buy.
    WriteAsset("Card.json", R"json({ "params": { "title": "Card", "count": 1 },
      "Gadget": { "count": "$(count)", "partner": "Label" },
      "children": [ { "name": "Label", "Gadget": { "text": "<$(title)>" } }, { "name": "Icon" },
                    { "name": "Buy", "children": [ { "name": "Label", "Gadget": { "count": 9 } } ] } ] })json");
    WriteAsset("Loop.json", R"({ "children": [ { "use": "Loop" } ] })");
  }
};

TEST_F(TemplateTest, TemplatesBuildOnEachOtherAndKeepTheirReferencesApart) {
  Object& row = Make(R"({ "children": [ { "use": "Card" },
      { "use": "Card", "name": "Second", "with": { "title": "Corn", "count": 5 }, "children": [ { "name": "Extra" } ],
        "set": { "Icon": null, "Buy/Label": { "Gadget": { "text": "Buy" } } } } ] })");
  EXPECT_EQ(row.Child(0).Name(), "Card");
  EXPECT_EQ(row.Child(0).Get<Gadget>().partnerTextAtAwake, "<Card>");
  Object& second = row.Child(1);
  EXPECT_EQ(second.Get<Gadget>().partnerTextAtAwake, "<Corn>");
  EXPECT_EQ(second.Get<Gadget>().count, 5);
  EXPECT_FALSE(second.FindDescendant("Icon"));
  EXPECT_EQ(second.Children().back()->Name(), "Extra");
  // The override sets the text of Buy/Label and keeps the 9 from the template, so overrides merge
  // field by field.
  const Gadget& buy = second.FindDescendant("Buy/Label")->Get<Gadget>();
  EXPECT_EQ(std::pair(buy.text, buy.count), std::pair(std::string("Buy"), 9));
}

TEST_F(TemplateTest, EventListsCallNamedActions) {
  Object& card =
      Make(R"({ "use": "Card", "Gadget": { "onUse": [ "Add", { "target": "Label", "action": "Add", "argument": 2 },
      { "target": "Icon", "action": "SetActive", "argument": false } ] } })");
  // The bare "Add" receives the invoked 10, giving 1 + 10 = 11 on the card itself. The entry with
  // its own argument ignores the 10 and gives Label 0 + 2 = 2.
  card.Get<Gadget>().onUse.Invoke(10);
  EXPECT_EQ(card.Get<Gadget>().count, 11);
  EXPECT_EQ(card.Child(0).Get<Gadget>().count, 2);
  EXPECT_FALSE(card.Child(1).IsActive());
}

TEST_F(TemplateTest, LoadingIsStrictAndLeavesNothingBehind) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({ "children": [ { "name": "A", "Gizmo": {} } ] })", "Bad: Bad/A: there is no component class 'Gizmo'"},
      {R"({ "Gadget": { "txet": "" } })", "Gadget has no field 'txet'"},
      {R"({ "Gadget": { "partner": "Nobody" } })", "partner: there is no object 'Nobody'"},
      {R"({ "Gadget": { "onUse": "Jump" } })", "has the action 'Jump'"},
      {R"({ "postion": [1, 2] })", "no key 'postion'"},
      {R"({ "use": "Card", "with": { "colour": 1 } })", "Card has no parameter 'colour'"},
      {R"({ "use": "Card", "set": { "Tail": {} } })", "finds no object 'Tail'"},
      {R"({ "use": "Loop" })", "uses itself"},
  };
  for (int i = 0; const auto& [json, message] : cases) {
    // A folder per case gives a fresh path, while the file name stays Bad, which the first message
    // expects as the object's name.
    const std::string path = fmt::format("{}/Bad", ++i);
    WriteAsset(path + ".json", json);
    EXPECT_THAT([&] { Template::Load(path).Instantiate(); }, testing::ThrowsMessage<Error>(HasSubstr(message)));
  }
  // The first case fails in a child, below a parent that the message already names, and even then
  // no root object may remain.
  EXPECT_TRUE(Object::Roots().empty());
}

TEST_F(TemplateTest, ResourcesResolveOnlyBelowTheirRoot) {
  WriteFile(folder.Path() / "Secret.json", "{}");
  EXPECT_TRUE(Template::Find("Card"));
  EXPECT_FALSE(Template::Find("../Secret"));
  EXPECT_FALSE(Resources::FindText((folder.Path() / "Secret").string()));
}

}  // namespace
}  // namespace kivo
