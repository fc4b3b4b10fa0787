/*
 * Tests the butterfly event in the running game, from its unlock at a player level to its end
 * after eight hours. Butterflies are caught with real swipes, fly off and arrive as pieces; enough
 * pieces finish a level, which pays the reward script stored for it and raises the next
 * requirement. The stored scripts are the state the tests lean on: they overwrite them to
 * recognise a payment, or read them to see what was drawn. Helpers that reach the event entity
 * need the event to exist first.
 */
#include "entities/contexts.h"
#include "meta/currency/currency_extensions.h"
#include "shop/butterflies/butterfly_event_helper.h"
#include "support/game_test.h"

namespace kivo {
namespace {

using namespace ButterflyEventHelper;
using testing::Each;
using testing::HasSubstr;

class ButterflyEventTest : public GameTest {
 protected:
  // A second call makes a fresh event with newly drawn rewards, which the gold test uses to
  // compare two player levels.
  void BeginAtLevel(int level) {
    MetaCtx().ReplacePlayerLevel(level);
    CreateButterflyEvent();
    game.Frames(2);
  }

  static MetaEntity& Event() { return *MetaCtx().butterflyEventEntity(); }
  // The reward scripts in level order, with the first level at index 0. The reference is mutable,
  // so a test can plant rewards that it will recognise.
  static std::vector<std::string>& Lines() { return Event().butterflyEventStats().data.rewardScriptFunctions; }
  static GameGroup Butterflies() { return GameCtx().GetGroup(GameMatcher::Butterfly); }
  // Compared as text as well as run, so spaces and quotes have to match what the game writes.
  static std::string Diamonds(int amount) {
    return fmt::format(R"(#AddCurrency(currency: "diamond", amount: {}))", amount);
  }

  // The touch point lies a little above the finger.
  void SwipeOverAButterfly() {
    // Needs at least one butterfly. The swipe starts 0.6 below it and ends 0.2 above, so that the
    // touch point crosses it even with its offset from the finger.
    const Vec2 at = Butterflies().First()->position().value;
    game.Swipe(Driver::FromWorld(at - Vec2(0, 0.6f)), Driver::FromWorld(at + Vec2(0, 0.2f)), 0.1);
  }
};

TEST_F(ButterflyEventTest, StaysLockedUntilItsLevelAndThenStartsWithTheGame) {
  game.Tap("ButterflyButton");
  game.Frames(5);
  EXPECT_TRUE(game.ShowsText("Unlocks\nsoon!"));
  EXPECT_FALSE(MetaCtx().hasButterflyEvent());

  MetaCtx().ReplacePlayerLevel(5);
  game.Restart();
  game.Wait(1);
  game.Tap("ButterflyButton");
  game.Wait(0.5);
  EXPECT_EQ(game.TopPopup(), "butterfly_event_popup");
  // The event lasts 28'800 seconds, which is eight hours; the moments already played bring the
  // display down to 7h 59m.
  EXPECT_TRUE(game.ShowsText("Ends in 7h 59m"));
}

TEST_F(ButterflyEventTest, CaughtButterfliesPayTheRewardThatWasShown) {
  BeginAtLevel(5);
  Lines()[0] = Diamonds(7);
  const double before = CurrencyExtensions::GetCurrency("diamond");
  game.Console("spawn_butterfly 3");
  game.Wait(0.6);
  // One swipe may catch several, so the loop stops as soon as none are left to aim at.
  for (int swipes = 0; swipes < 3 && !Butterflies().Empty(); ++swipes) SwipeOverAButterfly();
  game.WaitUntil("the first level is done", [] { return Event().level().value == 2; });

  EXPECT_EQ(CurrencyExtensions::GetCurrency("diamond"), before + 7);
  EXPECT_EQ(MetaCtx().stats().data.completedButterflyChanges, 1);
  game.Frames(2);
  EXPECT_TRUE(game.ShowsText("0/6"));
}

TEST_F(ButterflyEventTest, AViewPooledInMidHopCanBeCaughtWhenItIsUsedAgain) {
  BeginAtLevel(5);
  game.Console("spawn_butterfly 1");
  game.Frames(3);
  // Destroyed a few frames after it appeared, in the middle of a movement, so that its view goes
  // back to the pool with that movement unfinished.
  Butterflies().First()->setDestroyed(true);
  game.Frames(3);

  // Built by hand from the components a butterfly needs, with the same prefab, so that it can take
  // over the pooled view.
  GameEntity& restored = GameCtx().CreateEntity();
  restored.AddPrefab(GetPrefabPath());
  restored.AddScale(Vec3(1));
  restored.AddPosition(Vec3(0));
  restored.setCollectable(true);
  restored.setButterfly(true);
  game.Wait(0.5);
  SwipeOverAButterfly();
  game.WaitUntil("it has arrived", [] { return Event().piece().value == 1; });
}

TEST_F(ButterflyEventTest, ASurplusPaysSeveralLevelsInOrderAndSurvivesARestart) {
  BeginAtLevel(5);
  Lines() = {Diamonds(1), Diamonds(10), Diamonds(100)};
  const double before = CurrencyExtensions::GetCurrency("diamond");
  // The first level takes 3 pieces and the second 6, which leaves 2 of these 11 on level 3. The
  // planted amounts show which lines were paid: 1 + 10 makes 11, and a payment for the third would
  // add 100.
  Event().ReplacePiece(3 + 6 + 2);
  game.Frames(2);
  const std::vector<std::string> lines = Lines();
  game.Restart();

  EXPECT_EQ(CurrencyExtensions::GetCurrency("diamond"), before + 11);
  EXPECT_EQ(Event().level().value, 3);
  EXPECT_EQ(Event().piece().value, 2);
  EXPECT_EQ(Lines(), lines);
  EXPECT_THAT(GetRewardJson(3), HasSubstr("100"));
}

TEST_F(ButterflyEventTest, AnEventThatRunsOutTakesItsButterfliesAndFlightsWithIt) {
  BeginAtLevel(5);
  game.Console("spawn_butterfly 20");
  game.Wait(0.6);
  SwipeOverAButterfly();
  // Fewer than 20 means that something was caught and is on its way. Without that the test would
  // say nothing about flights.
  ASSERT_LT(Butterflies().Count(), 20);
  MetaCtx().ReplaceButterflyEvent(28'800, ButterflyEventState::ACTIVE);
  game.Frames(2);
  EXPECT_TRUE(Butterflies().Empty());
  // Time enough for a flight to land. One that outlived the event would raise the piece count from
  // zero.
  game.Wait(3);
  EXPECT_EQ(Event().piece().value, 0);

  for (const char* design : {"Butterfly2", "Butterfly3", "Butterfly1"}) {
    EXPECT_EQ(GetPrefabPath(), std::string("Prefabs/Collectables/") + design);
    // One second more than an event lasts, so each round ends one event and brings the next
    // design.
    game.Away(28'801);
    game.Frames(2);
  }
}

TEST_F(ButterflyEventTest, GoldGrowsWithThePlayerAndBirdsWaitForTheirUnlock) {
  ButterflyEventConfigComponent& config = GetCurrentEventConfig().butterflyEventConfig();
  config.levelMultiplier = 1.1f;
  config.unlockLevel = 1;
  config.rewards.resize(1);
  config.rewards[0].rewardFunctions = KivoScript::ParseFunctions(
      R"(#AddBird(bird: "Rare", amount: 5) #AddCurrency(currency: "normal_key", amount: 1) #AddCurrency(currency: "gold", amount: 100))");
  // The heavy weights make the bird and the key nearly certain wherever they may be drawn. Lines
  // of nothing but gold at level 2 therefore show that both were left out, and 100 gold times 1.1
  // gives the 110.
  config.rewards[0].rewardWeights = {1000, 1000, 1};
  BeginAtLevel(2);
  EXPECT_THAT(Lines(), Each(R"(#AddCurrency(currency: "gold", amount: 110))"));

  config.rewards[0].rewardWeights = {1, 0, 0};
  BeginAtLevel(4);
  // The configured "Rare" and 5 do not appear in the line: the draw turns them into the id of one
  // bird and an amount of 1.
  EXPECT_THAT(Lines(), Each(testing::MatchesRegex(R"(#AddBird\(bird: "[a-z_]+", amount: 1\))")));

  config.rewards[0].rewardFunctions.pop_back();
  MetaCtx().ReplacePlayerLevel(2);
  // Nothing can be drawn now: the gold is gone, the key has a weight of zero, and the bird still
  // waits at level 2.
  EXPECT_THROW(SetNewEventReward(), Error);
}

TEST_F(ButterflyEventTest, RewardsAreDrawnFromTheTierThatFollowsTheirNumber) {
  ButterflyEventConfigComponent& config = GetCurrentEventConfig().butterflyEventConfig();
  config.rewards.resize(4);
  for (int tier = 0; tier < 4; ++tier) {
    // Each tier offers one reward whose amount is the tier's number, so a line tells where it came
    // from.
    config.rewards[tier].rewardFunctions = KivoScript::ParseFunctions(Diamonds(tier));
    config.rewards[tier].rewardWeights = {1};
  }
  BeginAtLevel(5);
  // A new event holds three lines; three more make the six compared below.
  for (int more = 0; more < 3; ++more) Lines().push_back(SetNewEventReward());
  // The first two come from the first tier, then one tier for each, until the last.
  EXPECT_THAT(Lines(),
              testing::ElementsAre(Diamonds(0), Diamonds(0), Diamonds(1), Diamonds(2), Diamonds(3), Diamonds(3)));
}

}  // namespace
}  // namespace kivo
