/*
 * Tests the services that put objects on the screen: effects with a delay and a duration, pooled
 * views of entities, and the entities given to behaviours in a loaded scene. The effect tests
 * write small JSON assets, play them under one parent, advance time and look at which children are
 * active. The view tests use a recording component to see which entity an object was given and
 * when.
 */
#include "board/views/view_controller.h"
#include "engine/object/scenes.h"
#include "entities/contexts.h"
#include "entities/entity_link.h"
#include "services/app_services_fixture.h"
#include "services/game/entity_behaviour.h"
#include "services/game/scene_service.h"
#include "services/game/vfx_service.h"
#include "services/game/view_service.h"

namespace kivo {
namespace {

class VfxTest : public AppServicesTest {
 protected:
  VfxTest() {
    Start();
    // The last key of the scale track lies at 2 seconds, which sets the length of the clip. With
    // the delay of 0.5 the effect is due to vanish 2.5 seconds after it was played.
    WriteAsset("Delayed.json", R"({"VFXView": {"delay": 0.5},
        "Animator": {"initial": "Grow", "states": {"Grow": {"tracks": {"scale": [[0, 1], [2, 3]]}}}}})");
    // Particles that outlive the system's duration, and a burst that dies long before it.
    WriteAsset("Rate.json",
               R"({"VFXView": {"delay": 0.5}, "ParticleSystem": {"duration": 2, "rate": 20, "lifetime": 0.6}})");
    WriteAsset("Burst.json",
               R"({"VFXView": {"delay": 0.5}, "ParticleSystem": {"duration": 2, "burst": 3, "lifetime": [0.3, 0.5]}})");
    WriteAsset("Endless.json", R"({"VFXView": {}, "ParticleSystem": {"loop": true}})");
  }

  int PlayEffect(const char* path) { return vfx_.Play(path, {}, &parent_); }
  // Looks at the first child alone, so it suits tests that keep a single effect under the parent.
  bool IsShown() const { return parent_.Child(0).IsActive(); }

  VFXService vfx_;
  Object& parent_ = Object::Create("Parent");
};

TEST_F(VfxTest, AnEffectAppearsAfterItsDelayAndIsReusedAfterItsClip) {
  EXPECT_EQ(PlayEffect("Delayed"), 0);
  // The steps add up to 0.4, 0.6, 2.4 and 2.6 seconds, just before and just after the appearance
  // at 0.5 and the end at 2.5.
  for (const auto& [seconds, shown] : {std::pair{0.4f, false}, {0.2f, true}, {1.8f, true}, {0.2f, false}}) {
    Play(seconds);
    EXPECT_EQ(IsShown(), shown);
  }
  // The id moves on with the second play while the parent still has one child, so ids belong to
  // plays and not to objects.
  EXPECT_EQ(PlayEffect("Delayed"), 1);
  EXPECT_EQ(parent_.Children().size(), 1u);
}

TEST_F(VfxTest, AParticleEffectLastsItsSystemsDurationFromItsAppearanceWhateverItsParticlesDo) {
  for (const char* const path : {"Rate", "Burst"}) {
    SCOPED_TRACE(path);
    PlayEffect(path);
    // The newest child is taken because the hidden effect of the first round can still be under
    // the parent.
    Object& effect = *parent_.Children().back();
    for (const auto& [seconds, shown] : {std::pair{0.4f, false}, {0.2f, true}, {1.8f, true}, {0.2f, false}}) {
      Play(seconds);
      EXPECT_EQ(effect.IsActive(), shown);
    }
  }
}

TEST_F(VfxTest, ALoopLastsUntilItIsCancelled) {
  const int endless = PlayEffect("Endless");
  Play(5);
  EXPECT_TRUE(IsShown());
  vfx_.Cancel(endless);
  EXPECT_FALSE(IsShown());
}

TEST_F(VfxTest, AnEffectCancelledDuringItsDelayNeverAppears) {
  vfx_.Cancel(PlayEffect("Delayed"));
  // One second goes well past the delay of 0.5, so a cancel that merely hid the effect for now
  // would show up here.
  Play(1);
  EXPECT_FALSE(IsShown());
}

TEST_F(VfxTest, MissingEffectsAndVanishedParentsDoNoHarm) {
  EXPECT_EQ(PlayEffect("Missing"), -1);
  WriteAsset("Plain.json", R"({"name": "Plain"})");
  EXPECT_EQ(PlayEffect("Plain"), -1);
  // Both paths return -1, but the single error is about the asset that exists without a VFXView;
  // the missing one is not reported.
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Plain")));

  const int id = PlayEffect("Delayed");
  // The parent goes while the effect is still in its delay, so both the passing time and the later
  // Cancel meet an id whose object has lost its parent.
  parent_.DestroyNow();
  Play(3);
  vfx_.Cancel(id);
  // The id is 1 because the failed plays used up none: the effect under the destroyed parent had
  // 0.
  EXPECT_EQ(vfx_.Play("Delayed", {}), 1);
}

// Records the entity it is told to listen to and the one it is initialised with, so that the tests
// can compare them.
struct Follower final : Component, IEventListener, IEntityBehaviour {
  void RegisterListeners(GameEntity& entity) override {
    followed = entity;
    registeredWhileHidden = !Owner().IsActive();
  }
  void DeregisterListeners(GameEntity&) override { followed = {}; }
  void Initialize(GameEntity& entity) override { own = entity; }

  GameEntityRef followed, own;
  bool registeredWhileHidden = false;
};

class ViewTest : public AppServicesTest {
 protected:
  // The name registered here is the key by which the JSON assets ask for the component.
  ViewTest() { classes.AddAs<Follower>("Follower"); }

  static GameEntity& EntityShownAs(const char* path) {
    GameEntity& entity = GameCtx().CreateEntity();
    entity.AddPrefab(path);
    return entity;
  }
};

TEST_F(ViewTest, AReturnedViewServesTheNextEntity) {
  WriteAsset("Thing.json", R"({"Follower": {}})");
  ViewServiceWithPool views;
  GameEntity& first = EntityShownAs("Thing");
  views.AddView(first);
  Object& view = first.view().controller->Owner();
  EXPECT_TRUE(view.IsActive());
  // Listeners must be registered before the object is shown, so that it does not appear in a state
  // that belongs to no entity.
  EXPECT_TRUE(view.Get<Follower>().registeredWhileHidden);

  views.ReturnView(first);
  EXPECT_FALSE(first.hasView() || view.IsActive() || view.Get<Follower>().followed);

  GameEntity& second = EntityShownAs("Thing");
  views.AddView(second);
  // The reference still points to the first view's object; finding the second entity behind it
  // proves that the object was reused.
  EXPECT_EQ(&*EntityLink::GameEntityOf(view), &second);

  GameEntity& third = EntityShownAs("Missing");
  EXPECT_THROW(views.AddView(third), Error);
  EXPECT_FALSE(third.hasView());
}

TEST_F(ViewTest, ALoadedScenesBehavioursGetOneEntityAnObject) {
  Start();
  WriteAsset("Scenes/Yard.json",
             R"({"Follower": {}, "Follower#2": {}, "children": [{"active": false, "Follower": {}}]})");
  EngineSceneService scenes;
  std::vector<Follower*> followers;
  scenes.LoadScene("Yard", [&] { followers = Scenes::Find("Yard")->FindAllInChildren<Follower>(Include::Inactive); });
  scenes.LoadScene("Missing", [] { ADD_FAILURE() << "a scene that failed was reported as loaded"; });
  Frames(3);
  EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("Scenes/Missing")));
  ASSERT_EQ(followers.size(), 3u);
  // The root carries two behaviours and they share one entity, while the inactive child gets an
  // entity of its own.
  EXPECT_EQ(&*followers[0]->own, &*followers[1]->own);
  EXPECT_NE(&*followers[0]->own, &*followers[2]->own);

  bool gone = false;
  scenes.UnloadScene("Yard", [&] { gone = !Scenes::Find("Yard"); });
  Frames(3);
  EXPECT_TRUE(gone);
}

}  // namespace
}  // namespace kivo
