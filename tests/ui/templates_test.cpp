// Running passes over a misspelt binding or target in silence, so every scene and template is checked here.
#include <set>

#include "engine/motion/animator.h"
#include "engine/object/resources.h"
#include "engine/object/template.h"
#include "support/engine_test.h"
#include "ui/binding/ui_binder_base.h"
#include "ui/flying/flying_object_target.h"
#include "ui/framework/ui_base_panels.h"
#include "ui/framework/ui_control_module.h"
#include "ui/framework/ui_target_module.h"

namespace kivo {
namespace {

using Names = std::set<std::string>;

// The texts of all members with this name, at any depth.
void Collect(const Json& json, std::string_view name, Names& found) {
  // A plain text item in an array has no name of its own, so it is passed over: only texts that
  // are direct values of a member called `name` are gathered.
  if (json.IsArray()) {
    for (const Json& item : json.Items()) Collect(item, name, found);
  } else if (json.IsObject()) {
    for (const auto& [key, value] : json.Members()) {
      if (key == name && value.IsString() && !value.AsString().empty()) found.insert(value.AsString());
      Collect(value, name, found);
    }
  }
}

// Starts at the component's own class and climbs through its bases, so inherited fields come last.
// Each is looked up by name on the component itself, which gives a member bound to this instance
// and not just its description.
std::vector<BoundMember> FieldsOf(const Component& component) {
  std::vector<BoundMember> fields;
  for (const ClassInfo* info = &component.Reflection().Info(); info; info = info->base) {
    for (const auto& member : info->members) {
      if (member->kind == MemberInfo::Kind::Field) fields.push_back(component.Reflection().FindField(member->name));
    }
  }
  return fields;
}

// FaultsOfFile prepares a host and hands the file to FaultsOf, which builds the tree, checks its
// components and calls itself for the templates they refer to. Both also fill servedElsewhere,
// which the test reads after the last file.
class TemplatesTest : public EngineTest {
 protected:
  // Nothing wakes: loading resolves classes, fields, references, actions and sprites, and the rest is looked up here.
  std::vector<std::string> FaultsOf(const Template& resource, Object* parent) {
    std::vector<std::string> faults;
    // Turns an exception into one line of the list, so that a single run reports the faults of
    // many components instead of stopping at the first.
    const auto attempt = [&](const std::string& where, auto step) {
      try {
        step();
      } catch (const std::exception& error) {
        faults.push_back(where + error.what());
      }
    };
    Ref<Object> root;
    attempt("", [&] { root = resource.InstantiateInactive(parent); });
    // When building the tree has thrown there is nothing to walk, and the one fault noted above is
    // the whole result.
    if (!root) return faults;
    for (const Component* component : root->FindAllInChildren<Component>(Include::Inactive)) {
      // A component gives at most one fault here: a bad binding throws before its clip names are
      // looked up.
      attempt(fmt::format("{}: {}: ", component->Owner().Path(), component->Reflection().Info().name), [&] {
        if (const auto* binder = dynamic_cast<const UIBinderBase*>(component)) CheckBindings(*binder);
        CheckClipNames(*component);
      });
      // Inner templates are built below the component that refers to them while the outer tree
      // still stands, so that their lookups towards the parents find what they would find in use.
      // A template that names itself is not entered again, which would never end.
      for (const Template& inner : TemplatesOf(*component)) {
        servedElsewhere.insert(inner.Path());
        if (inner != resource) std::ranges::copy(FaultsOf(inner, &component->Owner()), std::back_inserter(faults));
      }
    }
    root->DestroyNow();
    return faults;
  }

  std::vector<std::string> FaultsOfFile(const std::string& path) {
    const Json file = Resources::LoadJson(path);
    // The "use" texts are noted before anything can fail, so a base is known as such even if the
    // file that uses it is faulty.
    Collect(file, "use", servedElsewhere);
    Object& host = Object::Create("Host");
    // Switched off before the component is attached, so that the host does not wake either.
    host.SetActive(false);
    if (const Json* const name = file.Find("host")) {
      // A file may name in "host" the component class that it expects above it. Without one, its
      // tree hangs below a bare object.
      const ClassRegistry::Entry* const entry = classes.Find(name->AsString());
      if (!entry || !entry->attach) return {"the host is no component class"};
      entry->attach(host);
    }
    return FaultsOf(Template::Load(path), &host);
  }

  static void CheckBindings(const UIBinderBase& binder) {
    const AViewModel* const viewModel = binder.FindViewModel();
    if (!viewModel) throw Error("no view model");
    for (const BindingProperty& binding : binder.Bindings()) {
      // An empty name stands for no property and passes. The first unknown name throws, so later
      // ones in the same binder show up only once it is corrected.
      if (!binding.Name().empty() && !binding.GetPropertyType(*viewModel))
        throw Error("{} has no property '{}'", viewModel->Reflection().Info().name, binding.Name());
    }
  }

  // Fields named "...ClipName" are states of the animator that the component refers to.
  static void CheckClipNames(const Component& component) {
    const std::vector<BoundMember> fields = FieldsOf(component);
    // The first field of this type wins, and the component's own fields come before inherited
    // ones. Without such a field there is nothing to check the names against.
    const auto animator = std::ranges::find_if(fields, [](auto& f) { return f.info->type == typeid(Ref<Animator>); });
    if (animator == fields.end()) return;
    for (const BoundMember& field : fields) {
      if (!field.info->name.ends_with("ClipName") || field.Get().ToText().empty()) continue;
      // Called only for its exception: a state that the animator lacks makes ClipOf throw, and the
      // caller's attempt records it.
      animator->Get().As<Ref<Animator>>()->ClipOf(field.Get().ToText());
    }
  }

  static std::vector<Template> TemplatesOf(const Component& component) {
    std::vector<Template> templates;
    for (const BoundMember& field : FieldsOf(component)) {
      if (field.info->type == typeid(Template)) templates.push_back(field.Get().As<Template>());
      if (field.info->type != typeid(std::vector<Template>)) continue;
      // Held by name so that the list outlives the loop even if As gives a reference into it.
      const Value list = field.Get();
      for (const Value& item : list.As<Value::List>()) templates.push_back(item.As<Template>());
    }
    // Fields left unset hold an empty template, which cannot be built and is no fault.
    std::erase(templates, Template());
    return templates;
  }

  Names servedElsewhere;  // bases and list elements, which are checked where they are used
};

// Gathers the faults of all files before reporting, because a file listed early may turn out to be
// a base or an element of a later one. Such a file may be incomplete alone; its faults still
// appear under the path of the file that uses it.
TEST_F(TemplatesTest, EverySceneAndTemplateResolves) {
  std::map<std::string, std::vector<std::string>> faults;
  for (const char* const assets : {"Scenes", "Prefabs"}) {
    for (const std::string& path : Resources::List(assets)) faults[path] = FaultsOfFile(path);
  }
  // An empty listing would otherwise pass without having checked anything.
  ASSERT_TRUE(faults.contains("Scenes/UI"));
  for (const auto& [path, found] : faults) {
    if (servedElsewhere.contains(path)) continue;
    for (const std::string& fault : found) ADD_FAILURE() << path << ": " << fault;
  }
}

TEST_F(TemplatesTest, TheCheckFindsTyposAlsoInListElements) {
  WriteAsset("Typos.json", R"({ "host": "ShopPopup", "Animator": {},
    "UIAnimationTransition": { "anim": ".", "appearClipName": "Drop" },
    "UITextBinder": { "bindProperties": ["Properties.focus"] },
    "ListController": { "templates": [{ "name": "Row", "UITextBinder": { "bindProperties": ["Properties.fokus"] } }] } })");
  // The correct "Properties.focus" must add no fault, so exactly two are expected: the clip name
  // of the outer tree first, then the binding inside the row.
  EXPECT_THAT(FaultsOfFile("Typos"), testing::ElementsAre(testing::HasSubstr("Drop"), testing::HasSubstr("fokus")));
}

TEST_F(TemplatesTest, TheInterfaceHasTheTargetsAndPanelsThatRulesAndDataName) {
  const Object& scene = Template::Load("Scenes/UI").InstantiateInactive();
  Names flying, marked;
  for (auto* target : scene.FindAllInChildren<FlyingObjectTarget>(Include::Inactive)) flying.insert(target->Id());
  for (auto* target : scene.FindAllInChildren<UITarget>(Include::Inactive)) marked.insert(target->GetId());

  // These are joined by the "floatingImageTarget" texts found in the data, so a new target in the
  // data is covered without a change here.
  Names flownTo{"Warehouse",    "BirdHouse",           "MetaFarmButton",
                "PlotCustomer", "InGameEventProgress", "butterfly_event_icon"};
  for (const std::string& path : Resources::List("Data"))
    Collect(Resources::LoadJson(path), "floatingImageTarget", flownTo);
  for (const std::string& id : flownTo) EXPECT_TRUE(flying.contains(id)) << "no FlyingObjectTarget " << id;
  for (const char* const id : {"BirdHouse", "SeedButton", "StarIcon", "EventReward", "new_plant_animator"})
    EXPECT_TRUE(marked.contains(id)) << "no UITarget " << id;

  const std::vector<IUIPanel*> panels = scene.FindAllInChildren<IUIPanel>(Include::Inactive);
  for (const std::string& path : Resources::List("PanelBases")) {
    for (const auto& [id, record] : Resources::Load<UIBasePanels>(path)->panels) {
      // An assertion, not an expectation, since the iterator is dereferenced below.
      const auto panel = std::ranges::find(panels, id, &IUIPanel::ID);
      ASSERT_NE(panel, panels.end()) << path << ": no panel " << id;
      // A panel may be listed without a record; then only its presence is checked.
      if (!record) continue;
      EXPECT_EQ(ReflectRecord(*record).Info().name, (*panel)->DefaultRecord().Info().name) << path << ": " << id;
    }
  }
}

}  // namespace
}  // namespace kivo
