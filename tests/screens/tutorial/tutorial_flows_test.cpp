/*
 * Plays the game's own tutorial flows in a running game and checks when lessons start, wait,
 * return after a restart and end. The tests reach a lesson through console commands and level-ups,
 * mark others as completed to keep them out of the way, and read the state from the tutorial
 * service. The last test collects the listed flows and walks through every one step by step, with
 * a restart at each step.
 */
#include <fmt/format.h>

#include "drive/sight.h"
#include "engine/object/resources.h"
#include "entities/contexts.h"
#include "frame/services/game_services.h"
#include "screens/tutorial/highlight_module.h"
#include "screens/tutorial/input_blocker_ui_module.h"
#include "screens/tutorial/tutorial_conditions.h"
#include "screens/tutorial/tutorial_flow.h"
#include "screens/tutorial/tutorial_service.h"
#include "support/game_test.h"

namespace kivo {
namespace {

// Fetches the service anew at each call, so no reference to it is kept across a restart.
TutorialService& Tutorial() { return GameServices::Tutorial(); }

class TutorialFlowsTest : public GameTest {
 protected:
  TutorialFlowsTest() : GameTest({}, Tutorial::On) {}

  // The first lessons of a new player, each ended by "OK".
  void SkipFirstLessons() {
    // Three taps bring the "swipe" flow to its end.
    for (int step = 0; step < 3; ++step) {
      game.Tap("TutorialOk");
      game.Wait(0.5);
    }
  }

  // Sets the level below the wanted one and restarts, then gains one level in play, because the
  // lessons wanted here come with the level-up and its popup. For 6 the console sets 5 and then
  // adds 1.
  void LevelUpTo(int level) {
    game.Console(fmt::format("player_level {}", level - 1));
    game.Restart();
    game.Console("level_up 1");
    game.Wait(3);
    game.Tap("LevelUp//Collect");
    game.Wait(5);
  }
};

TEST_F(TutorialFlowsTest, ALessonThatALevelUpBringsWaitsUntilTheOneOnScreenIsGone) {
  SkipFirstLessons();
  game.Console("player_level 5");
  game.Restart();
  game.Console("spawn_butterfly 1");
  game.WaitUntil("a butterfly lesson", [&] { return Tutorial().CurrentFlowId() == "event_collect"; });
  game.Console("level_up 1");  // to the level that brings Seed Rain
  game.Wait(3);
  game.Tap("LevelUp//Collect");
  game.Wait(5);
  // Collecting the level-up must not replace the running lesson: the new one shows only after "OK"
  // has ended the butterflies'.
  EXPECT_EQ(Tutorial().CurrentFlowId(), "event_collect");
  EXPECT_FALSE(game.ShowsText("Seed Rain is ready"));

  game.Tap("TutorialOk");
  game.Wait(1);
  EXPECT_TRUE(game.ShowsText("Seed Rain is ready"));
}

TEST_F(TutorialFlowsTest, ALessonThatALevelUpBroughtComesBackAfterARestart) {
  SkipFirstLessons();
  // Marked as done beforehand, or it could take the screen in place of the Seed Rain lesson.
  Tutorial().SetFlowCompleted("event_collect");  // the butterflies come at the same level
  LevelUpTo(6);
  ASSERT_TRUE(game.ShowsText("Seed Rain is ready"));
  game.Restart();
  game.Wait(1);
  EXPECT_TRUE(game.ShowsText("Seed Rain is ready"));
  game.Tap("TutorialOk");
  game.Tap("TutorialOk");
  // The second restart shows that the completion was stored: the lesson that came back after the
  // first one stays away now.
  game.Restart();
  game.Wait(1);
  EXPECT_TRUE(Tutorial().IsFlowCompleted("seed_rain_booster"));
  EXPECT_FALSE(Tutorial().IsTutorialActive());
}

TEST_F(TutorialFlowsTest, ALessonMarkedDoneRunsToItsEndAndASwitchedOffTutorialStartsNone) {
  ASSERT_EQ(Tutorial().CurrentFlowId(), "swipe");
  std::vector<std::string> ended;
  const Connection endings = Tutorial().FlowEnded.Connect([&](const FlowEventArgs& e) { ended.push_back(e.flowId); });
  // Marking the running flow as done does not stop it. It still runs its remaining steps and
  // announces its end once, and its id is not entered a second time.
  Tutorial().SetFlowCompleted("swipe");
  EXPECT_EQ(Tutorial().CurrentFlowId(), "swipe");
  SkipFirstLessons();
  EXPECT_FALSE(Tutorial().IsTutorialActive());
  EXPECT_THAT(ended, testing::ElementsAre("swipe"));
  EXPECT_EQ(std::ranges::count(Tutorial().GetTutorialData().completedFlows, "swipe"), 1);
  EXPECT_TRUE(Tutorial().IsStepCompleted("swipe_3"));

  game.Console("disable_tutorial");
  // The switch has to outlast the restart; the butterflies would otherwise bring their lesson.
  game.Restart();
  game.Console("spawn_butterfly 3");
  game.Wait(3);
  EXPECT_FALSE(Tutorial().IsTutorialActive());
  EXPECT_TRUE(Tutorial().IsFlowCompleted("swipe"));
}

// The second bird that the levels promise is the one whose arrival teaches the choice of birds.
TEST_F(TutorialFlowsTest, TheSecondBirdIsOneTheFarmHas) {
  SkipFirstLessons();
  game.Console("unlock_bird qm_bird_bluebird");
  game.Console("unlock_bird qm_bird_sparrow");
  // Sparrow is left as the one new bird beside bluebird, and the condition holds. Unlocking robin
  // on top of them ends it.
  for (MetaEntity& bird : MetaCtx().GetGroup(MetaMatcher::Bird).Snapshot())
    bird.setNewBird(bird.uniqueId().id == "qm_bird_sparrow");
  EXPECT_TRUE(TutorialConditions::HasSwitchBird());
  game.Console("unlock_bird qm_bird_robin");
  EXPECT_FALSE(TutorialConditions::HasSwitchBird());
}

// The hand rests on the farmhouse's star button, which the first star pays for, and that button leads the lesson on.
TEST_F(TutorialFlowsTest, TheFarmLessonPointsAtAButtonTheFirstStarPaysFor) {
  SkipFirstLessons();
  // These lessons are marked as done so that none of them runs in place of "meta_farm" when level
  // 4 is reached.
  for (const char* before : {"upgrade", "chest_open", "shop_open", "bird_purchase"})
    Tutorial().SetFlowCompleted(before);
  LevelUpTo(4);  // where the farm opens, with the star of the level
  ASSERT_EQ(Tutorial().CurrentFlowId(), "meta_farm");
  game.Tap("Bar/Farm");
  game.Wait(3);
  ASSERT_EQ(Tutorial().CurrentStepId(), "meta_farm_2");

  const UIHighlighter* const button =
      UIManager::GetModule<HighlightModule>()->FindHighlighter("building_qm_building_farmhouse");
  // The asserts stop the test here, since the lines below dereference the button and index the
  // pointer list.
  ASSERT_NE(button, nullptr);
  ASSERT_THAT(Sight::Named("Pointer//Hand"), testing::SizeIs(1));
  const std::vector<Object*> pointer = Sight::Named("Pointer");
  ASSERT_THAT(pointer, testing::SizeIs(1));
  EXPECT_EQ(Vec2(pointer[0]->Position()), Vec2(button->Owner().Position()));
  ASSERT_TRUE(Sight::IsLiveButton(button->Owner()));

  // The tap goes to a point on the screen and not to a named object, so it works only if the
  // button can really be touched there.
  game.TapAt(Driver::FromPixels(*Sight::TouchPoint(button->Owner())));
  game.Wait(1);
  EXPECT_NE(Tutorial().CurrentStepId(), "meta_farm_2");
}

TEST_F(TutorialFlowsTest, TheButterflyLessonsHandStaysOnTheButterfly) {
  SkipFirstLessons();
  game.Console("player_level 5");
  game.Restart();
  game.Console("spawn_butterfly 1");
  game.WaitUntil("a butterfly lesson", [&] { return Tutorial().CurrentFlowId() == "event_collect"; });
  // Looks twice, half a second apart, to see that the hand follows a butterfly that may have
  // moved. The wait stands in the loop's last clause and so runs after each look.
  for (int look = 0; look < 2; ++look, game.Wait(0.5)) {
    const GameEntityRef butterfly =
        GameCtx().GetGroup(GameMatcher::AllOf(GameMatcher::Butterfly, GameMatcher::Position)).First();
    ASSERT_TRUE(butterfly);
    const std::vector<Object*> pointer = Sight::Named("Pointer");
    ASSERT_THAT(pointer, testing::SizeIs(1));
    // The hand is measured in pixels and the butterfly in world units; both are turned into the
    // driver's screen coordinates before they are compared.
    const Vec2 aim = Driver::FromPixels(Sight::ShownRect(*pointer[0]).Center());
    const Vec2 target = Driver::FromWorld(Vec2(butterfly->position().value));
    EXPECT_NEAR(aim.x, target.x, 0.01);
    EXPECT_NEAR(aim.y, target.y, 0.01);
  }
}

struct FlowCase {
  std::string id;
  int steps;
};

// Needs a running game to load from. Only step nodes are counted, not the events between them, so
// the number says how many times a lesson has to be led on.
std::vector<FlowCase> ListedFlows() {
  std::vector<FlowCase> flows;
  for (const TutorialFlows::FlowData& listed : Resources::Load<TutorialFlows>(TutorialFlows::kPath)->flows) {
    const TutorialFlow& flow = *Resources::Load<TutorialFlow>(listed.flow);
    const auto isStep = [](const TutorialNode& node) { return std::holds_alternative<TutorialStepNode>(node.kind); };
    flows.push_back({flow.FlowId(), static_cast<int>(std::ranges::count_if(flow.Nodes(), isStep))});
  }
  return flows;
}

// At every step of every lesson: "OK" can be tapped, a restart leaves the game free to play, and the lesson can
// still be finished or has been put aside for good. Each lesson is tried by a new player, who has none of the gold
// that the builds and upgrades it points at cost.
TEST(TutorialTrapTest, NoLessonHoldsThePlayer) {
  // The list is read by a driver of its own, which quits before the first lesson gets its fresh
  // game.
  std::vector<FlowCase> flows;
  {
    Driver lister;
    lister.Start();
    flows = ListedFlows();
    lister.Quit();
  }
  // Without this check an empty or shortened list would pass with few lessons tried or none.
  ASSERT_GE(flows.size(), 19u);
  for (const FlowCase& flow : flows) {
    SCOPED_TRACE(flow.id);
    Driver game;
    game.Start(Tutorial::On);
    // With the others completed, none of them can take the screen, and lessons that require an
    // earlier one may start.
    for (const FlowCase& other : flows) {
      if (other.id != flow.id) Tutorial().SetFlowCompleted(other.id);
    }
    game.Restart();  // out of the first lesson, which has started already
    for (int step = 1; step <= flow.steps; ++step) {
      SCOPED_TRACE(fmt::format("step {}", step));
      // After a restart the lesson may be running again, or it is started by hand. If it refuses
      // to start, it must be on record as completed, and there are no further steps to try.
      if (!Tutorial().IsTutorialActive() && !Tutorial().StartFlow(flow.id)) {
        EXPECT_TRUE(Tutorial().IsFlowCompleted(flow.id)) << "neither startable nor done";
        break;
      }
      // Leads the lesson from its first step to the one under test: for step 3 it goes on twice.
      // The assert below catches a lesson that has ended on the way.
      for (int skipped = 1; skipped < step; ++skipped) Tutorial().GoToNextStep();
      game.Wait(1);
      ASSERT_EQ(Tutorial().CurrentFlowId(), flow.id);
      // A tap outside the bubble must leave "OK" on the screen, where the next tap looks for it.
      game.TapAt({0.5f, 0.6f});  // beside the bubble
      game.Wait(0.5);
      EXPECT_NO_THROW(game.Tap("TutorialOk"));

      game.Restart();
      game.Wait(1);
      // A restart in the middle of a lesson must not leave the input blocked. Opening and closing
      // the plants popup proves that the game can be played.
      EXPECT_FALSE(UIManager::GetModule<InputBlockerUIModule>()->IsInputBlocked());
      EXPECT_NO_THROW(game.Tap("PlantsButton"));
      game.Wait(1);
      EXPECT_EQ(game.TopPopup(), "upgrade_plant_popup");
      game.Tap("UpgradePlant//Close");
      game.Wait(1);
    }
    // A lesson not yet completed after the restarts must still be finishable with "OK" alone, in
    // no more taps than it has steps. The bound also keeps a stuck lesson from looping forever.
    if (!Tutorial().IsFlowCompleted(flow.id)) {
      if (!Tutorial().IsTutorialActive()) {
        ASSERT_TRUE(Tutorial().StartFlow(flow.id));
      }
      for (int step = 0; step < flow.steps && Tutorial().IsTutorialActive(); ++step) {
        game.Tap("TutorialOk");
        game.Wait(1);
      }
    }
    EXPECT_FALSE(Tutorial().IsTutorialActive()) << Tutorial().CurrentStepId();
    EXPECT_TRUE(Tutorial().IsFlowCompleted(flow.id));
    game.Quit();
    // Errors are taken after quitting, so those logged during the shutdown count as well.
    EXPECT_THAT(game.TakeErrors(), testing::IsEmpty());
  }
}

}  // namespace
}  // namespace kivo
