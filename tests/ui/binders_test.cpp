/*
 * Checks how binders carry values from a view model to the components, children and states of an
 * object below it. Bound makes the model, gives it its first value and then makes the object,
 * whose binders read that value when they are enabled. A test changes the model through Set, or
 * writes a field and reports it by hand, and looks at the object. The model also serves as a
 * probe: it notes when it is initialised, destroyed or called by an action.
 */
#include "core/flags.h"
#include "core/json.h"
#include "engine/draw/image.h"
#include "engine/text/text.h"
#include "engine/widgets/slider.h"
#include "frame/pools/list_controller.h"
#include "support/engine_test.h"
#include "ui/binding/list_binding_data.h"
#include "ui/binding/view_model.h"

namespace kivo {
namespace {

using testing::ElementsAre;

// No enumerator is 0, and the test of first states relies on it: the state left for Roof is "0"
// there, not a name.
enum class Part { Roof = 1, Door = 2 };

// Notes "+" and the argument when initialised and "-" when destroyed, so a test can read the order
// of both from one list. `a` and `b` are plain fields: writing them tells no binder anything.
struct Model final : ViewModelBase {
  static void Describe(Class<Model>& c) {
    c.Base<ViewModelBase>();
    c.Property("A", &Model::a);
    c.Property("B", &Model::b);
    c.Action("Note", &Model::Note);
  }
  void Initialize(const Value& arg) override { Note("+" + arg.ToText()); }
  void Destroy() override { Note("-"); }
  void Note(const std::string& what) { notes.push_back(what); }
  // Only "A" is reported. `b` is stored first, so that a binder of both finds the new pair when it
  // hears of "A"; one bound to "B" alone needs OnPropertyChanged("B") afterwards.
  void Set(Value newA, Value newB = {}) {
    b = std::move(newB);
    SetProperty(a, std::move(newA), "A");
  }

  Value a, b;
  std::vector<std::string> notes;
};

class BindersTest : public EngineTest {
 protected:
  // Makes an object with these members below a view model.
  Object& Bound(const std::string& members, Value first = {}) {
    // Each call makes a new model and points `model` to it, so a test that calls this in a loop
    // starts every round with empty notes.
    classes.AddAs<Model>("Model");
    model = Make(R"({ "Model": { "initializationMode": "None" } })").Get<Model>();
    // Must precede the making of the object: its binders look at the model as they are enabled,
    // and would find an empty value.
    model->a = std::move(first);
    return Make("{" + members + "}", &model->Owner());
  }

  Ref<Model> model;
};

// The empty B shows as nothing, the written \n becomes a line break, and {x}, which is no index,
// stays as it is.
TEST_F(BindersTest, TextFollowsItsNamesAndCatchesUpWhenEnabled) {
  Object& label =
      Bound(R"("Text": {}, "UITextBinder": { "bindProperties": ["A", "B"], "format": "{0}/{1}\\n{x}" })", 3);
  EXPECT_EQ(label.Get<Text>().GetText(), "3/\n{x}");
  model->a = 4;
  // Names are matched by case: "a" is not "A", so the label keeps its 3 although the field holds
  // 4.
  model->OnPropertyChanged("a");
  EXPECT_EQ(label.Get<Text>().GetText(), "3/\n{x}");
  label.SetActive(false);
  model->Set(5, "ten");
  label.SetActive(true);
  EXPECT_EQ(label.Get<Text>().GetText(), "5/ten\n{x}");
}

// 3 of 4.0 is 0.75 and 1 of 2.f is 0.5, whatever the types of the two numbers. A maximum of 0
// shows a full bar. The text "3" does not count as a number and shows 0, rather than leaving the 1
// of the case before.
TEST_F(BindersTest, BarsShowAnyKindOfNumber) {
  Object& bar = Bound(R"("Image": {}, "UIImageFillBinder": { "currentBindingProperty": "A", "maxBindingProperty": "B" },
                         "Slider": {}, "UISliderBinder": { "currentBindingProperty": "A", "maxBindingProperty": "B" })");
  const std::tuple<Value, Value, float> cases[] = {{3, 4.0, 0.75f}, {5, 0, 1}, {"3", 4, 0}, {int64_t{1}, 2.f, 0.5f}};
  for (const auto& [current, max, shown] : cases) {
    model->Set(current, max);
    EXPECT_EQ(bar.Get<Image>().FillAmount(), shown);
    EXPECT_EQ(bar.Get<Slider>().Value(), shown);
  }
}

// The colour binder also takes its name from `spriteBindingProperty`. An empty value removes the
// sprite, and the text "red" is not read as a colour but restores the default one.
TEST_F(BindersTest, AValueOfAnotherKindClearsTheLook) {
  const Image& image = Bound(R"("Image": {}, "UIImageSpriteBinder": { "spriteBindingProperty": "A" },
                                "UIImageColorBinder": { "spriteBindingProperty": "B" })")
                           .Get<Image>();
  model->Set(Sprite::Load("Kit#Panel"), Color::Rgb(0xFF0000));
  model->OnPropertyChanged("B");
  EXPECT_TRUE(image.GetSprite() && image.GetColor() == Color::Rgb(0xFF0000));
  model->Set({}, "red");
  model->OnPropertyChanged("B");
  EXPECT_TRUE(!image.GetSprite() && image.GetColor() == Color());
}

// The object has no Text for the binder to write to. It fails once when it is made and once on
// Set; both errors must be taken here, or the fixture's destructor fails the test.
TEST_F(BindersTest, AFailingBinderIsLoggedAndDoesNotReachTheViewModel) {
  Bound(R"("UITextBinder": { "bindProperties": ["A"] })");
  EXPECT_NO_THROW(model->Set(1));
  EXPECT_EQ(TakeErrors().size(), 2u);
}

TEST_F(BindersTest, AListReusesItsElementsInOrder) {
  Object& list = Bound(R"("UIListBinder": { "listBindingProperty": "A" }, "ListController": { "templates": [
      { "name": "Row", "Model": { "initializationMode": "None" } }, { "name": "Gap" } ] })",
                       std::vector{1, 2});
  // Held across the changes below: the notes at the end all come from this one object, so the row
  // for 1 was used again for 7 and not replaced.
  const Model& first = list.Child(0).Get<Model>();
  // The plain 7 takes the first template, and the index 1 chooses the second, "Gap".
  model->Set(Value::List{7, ListBindingIndexData{{}, 1}});
  model->Set({});
  const ListController& elements = list.Get<ListController>();
  ASSERT_EQ(elements.Length(), 2) << "no list leaves the elements alone";
  EXPECT_EQ(elements.Item(1).Instance().Name(), "Gap");
  list.SetActive(false);
  EXPECT_THAT(first.notes, ElementsAre("+1", "-", "+7", "-"));
}

// Index 5 is beyond the single template, so only 1 and 3 get elements. The item left out logs one
// error and does not stop those after it.
TEST_F(BindersTest, AnItemThatNamesNoTemplateIsLeftOut) {
  Object& list = Bound(R"("UIListBinder": { "listBindingProperty": "A" }, "ListController": { "templates": [
      { "name": "Row" } ] })",
                       Value::List{1, ListBindingIndexData{{}, 5}, 3});
  EXPECT_EQ(list.Get<ListController>().Length(), 2);
  EXPECT_EQ(TakeErrors().size(), 1u);
}

// An empty value and an empty template differ: the first keeps the coin on show, the second
// removes the star and puts nothing in its place.
TEST_F(BindersTest, AnInstanceStaysUntilAnotherTemplateOrAnEmptyOneComes) {
  const Object& holder = Bound(R"("UIPrefabBinder": { "prefabResourceBindingProperty": "A" })",
                               Template::FromJson(Json::Parse(R"({ "name": "Coin" })")));
  const auto shown = [&] {
    std::vector<std::string> names;
    for (const Object* child : holder.Children()) names.push_back(child->Name());
    return names;
  };
  model->Set({});
  EXPECT_THAT(shown(), ElementsAre("Coin"));
  model->Set(Template::FromJson(Json::Parse(R"({ "name": "Star" })")));
  EXPECT_THAT(shown(), ElementsAre("Star"));
  model->Set(Template());
  EXPECT_THAT(shown(), ElementsAre());
}

// "b" destroys the inner model before initialising it again, and the empty value only destroys it.
// Switching the binder off afterwards adds no second "-".
TEST_F(BindersTest, ANestedViewModelIsInitialisedAndDestroyedInTurn) {
  Object& binder = Bound(R"("UIViewModelBinder": { "bindingProperty": "A", "targetViewModel": "Inner" },
                            "children": [{ "name": "Inner", "Model": { "initializationMode": "None" } }])",
                         "a");
  model->Set("b");
  model->Set({});
  binder.SetActive(false);
  EXPECT_THAT(binder.Child(0).Get<Model>().notes, ElementsAre("+a", "-", "+b", "-"));
}

// Setting true again must not enter the state twice, so "in" is noted once. No state is listed for
// false; it just leaves the one for true, which switches the lock off and notes "out".
TEST_F(BindersTest, StatesAreEnteredAndLeftOnlyOnChange) {
  Object& binder =
      Bound(R"("children": [{ "name": "Lock" }], "UIStateBinder": { "stateBindingProperty": "A", "states": {
      "true": { "activeEngineObjects": ["Lock"], "onEnter": { "action": "Note", "argument": "in" },
                "onExit": { "action": "Note", "argument": "out" } } } })",
            true);
  model->Set(true);
  EXPECT_TRUE(binder.Child(0).IsActive());
  model->Set(false);
  EXPECT_FALSE(binder.Child(0).IsActive());
  EXPECT_THAT(model->notes, ElementsAre("in", "out"));
}

// On its first enabling a binder enters the state of its value and also leaves the state of that
// type's blank value: for 1 the notes are "in 1" and "out 0", for true "in true" and "out false".
TEST_F(BindersTest, TheFirstEnableLeavesTheStateOfANewId) {
  const std::tuple<Value, std::string, std::string> cases[] = {
      {1, "0", "1"}, {std::string("on"), "", "on"}, {Part::Roof, "0", "Roof"}, {true, "false", "true"}};
  for (const auto& [first, before, after] : cases) {
    SCOPED_TRACE(first.ToText());
    // The doubled braces are fmt's escape for single ones in the JSON.
    const auto state = [&](const std::string& id) {
      return fmt::format(R"("{0}": {{ "onEnter": {{ "action": "Note", "argument": "in {0}" }},
                                      "onExit": {{ "action": "Note", "argument": "out {0}" }} }})",
                         id);
    };
    Bound(R"("UIStateBinder": { "stateBindingProperty": "A", "states": {)" + state(after) + "," + state(before) + "} }",
          first);
    EXPECT_THAT(model->notes, ElementsAre("in " + after, "out " + before));
  }
}

// With `flags` each state is tested by itself, so a value that holds both parts shows both
// children. A state written as a list names just the objects to activate.
TEST_F(BindersTest, AnAddedFlagShowsItsState) {
  Object& binder = Bound(R"("children": [{ "name": "Roof" }, { "name": "Door" }], "UIStateBinder": {
      "stateBindingProperty": "A", "flags": true, "states": { "Roof": ["Roof"], "Door": ["Door"] } })",
                         Part::Roof);
  EXPECT_FALSE(binder.Child(1).IsActive());
  model->Set(Flags(Part::Roof, Part::Door));
  EXPECT_TRUE(binder.Child(0).IsActive() && binder.Child(1).IsActive());
}

}  // namespace
}  // namespace kivo
