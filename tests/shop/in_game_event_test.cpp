/*
 * Plays the yearly winter event through its whole life: disabled, announced, started, ended, and
 * disabled again once it is collected. The tests jump the clock by days, travel between the home
 * world and the event's world, and read the status and metrics on the event's entity. The level
 * reached there decides the payout, and it is kept in the metrics because the world's own save is
 * deleted on collection. Next year's event is a separate entity that uses the same world.
 */
#include "entities/contexts.h"
#include "frame/save/save_service.h"
#include "frame/services/game_services.h"
#include "meta/currency/currency_extensions.h"
#include "meta/level/player_level_extensions.h"
#include "meta/worlds/world_extensions.h"
#include "shop/seasons/in_game_event_helper.h"
#include "support/game_test.h"

namespace kivo {
namespace {

using CurrencyExtensions::GetCurrency;
using Status = InGameEventStatus;

constexpr double kDay = 86'400;

// Four days before the first winter: one before it is announced.
class InGameEventTest : public GameTest {
 protected:
  // One day on, 12 December, brings the announcement, and the start follows on the 15th. Passing 4
  // or 5 days therefore lands inside the event, and 31 more lands after its end.
  InGameEventTest() : GameTest({.now = DateTime::FromCivil({2026, 12, 11})}) {}

  static MetaEntity& Event(const char* id = "qm_event_yearly_xmas") { return *MetaCtx().GetEntityWithUniqueId(id); }
  static Status StatusNow() { return Event().inGameEventStatus().value; }
  static EventMetricsData& Metrics() { return Event().eventMetrics().data; }

  void PassDays(double days) {
    game.Away(days * kDay);
    // The jump happens while the game is away, so it has to run for a moment before the status
    // catches up.
    game.Wait(1.3);
  }

  void Tap(std::string_view name) {
    game.Tap(name);
    game.Wait(0.5);
  }

  void WaitForWorld(const std::string& id) {
    // The id by itself does not say that the world has finished loading, so both are awaited.
    game.WaitUntil(id, [&] { return MetaCtx().world().id == id && WorldHelper::IsWorldLoaded(); });
    game.Wait(1.5);
  }

  void EndAtLevel(int level) {
    PassDays(5);
    // Written straight into the metrics in place of playing. The event has to be running by then,
    // hence the 5 days before it.
    Metrics().playerLevel = level;
    PassDays(31);
    game.Wait(0.5);
  }
};

TEST_F(InGameEventTest, IsAnnouncedPlayedEndedAndPaidOnce) {
  game.Wait(1.3);
  EXPECT_EQ(StatusNow(), Status::Disabled);
  PassDays(1);
  Tap("Winter2026/Visit");
  EXPECT_TRUE(game.ShowsText("Starts in 2d 23h"));
  EXPECT_TRUE(game.ShowsText("Reach level 10"));
  MetaCtx().ReplacePlayerLevel(10);
  game.Wait(0.2);
  // The required level is reached, but the event has not begun, so the way in stays closed.
  EXPECT_FALSE(game.ShowsText("Let's go!"));

  PassDays(3);
  Tap("EventTeaser//Enter");
  WaitForWorld("xmas_world");
  MetaCtx().ReplacePlayerLevel(3);
  game.Frames(2);
  EXPECT_TRUE(game.ShowsText("3/21"));
  // The level reached this winter must not leak into the entity of the next one.
  EXPECT_EQ(Event("qm_event_yearly_xmas_2027").eventMetrics().data.playerLevel, 1);

  const double gold = GetCurrency("gold"), diamonds = GetCurrency("diamond");
  PassDays(31);
  WaitForWorld("default_world");
  EXPECT_EQ(Metrics().playerLevel, 3);
  Tap("EventEnd//Collect");
  EXPECT_EQ(game.TopPopup(), "reward_popup");
  EXPECT_FALSE(GameServices::Save().LoadWorld("xmas_world"));

  // Asks for the payout a second time, and the restart gives it another chance. The balances were
  // read before the event ended, so a double payment would show in them.
  Event().setDisableInGameEvent(true);
  game.Frames(2);
  game.Restart();
  game.Wait(1.3);
  EXPECT_EQ(StatusNow(), Status::Disabled);
  EXPECT_EQ(GetCurrency("gold"), gold + 1000);
  EXPECT_EQ(GetCurrency("diamond"), diamonds + 10);
}

TEST_F(InGameEventTest, ProgressIsMeasuredOnTheEventsOwnTrackAndNeverFalls) {
  PassDays(5);
  Metrics().playerLevel = 15;
  Tap("Winter2026/Visit");
  Tap("EventTeaser//Rewards");
  const int required = PlayerLevelHelper::GetRequiredXpToLevelUp(15, "xmas_world");
  // If the two tracks asked for the same amount, the text below could not tell which one was used.
  ASSERT_NE(required, PlayerLevelHelper::GetRequiredXpToLevelUp(15));
  EXPECT_TRUE(game.ShowsText(fmt::format("0/{}", required)));

  WorldHelper::EnterWorld("xmas_world");
  WaitForWorld("xmas_world");
  // Entering a world that has not been played must not pull the recorded level down to that
  // world's own.
  EXPECT_EQ(Metrics().playerLevel, 15);
}

TEST_F(InGameEventTest, OneMoreRewardIsSoldOnceAndOnlyForDiamondsHeldAtThePress) {
  EndAtLevel(3);
  // The extra reward costs 15 diamonds: 14 are one short, and 40 leave 25, which also shows that
  // the second attempt took nothing.
  CurrencyExtensions::SetCurrency("diamond", 14);
  Tap("EventEnd//Buy");
  EXPECT_EQ(Metrics().playerLevel, 3);

  CurrencyExtensions::SetCurrency("diamond", 40);
  Tap("EventEnd//Buy");
  EXPECT_FALSE(InGameEventHelper::TryBuyMoreReward(Event()));
  EXPECT_EQ(GetCurrency("diamond"), 25);

  Tap("EventEnd//Close");
  // Closing the popup gives nothing away; the tile leads back to it and the payout can still be
  // collected.
  Tap("Winter2026/Visit");
  Tap("EventEnd//Collect");
  EXPECT_EQ(GetCurrency("normal_key"), 1);
}

TEST_F(InGameEventTest, ThePayOutGivesTheBirdThatWasShown) {
  EndAtLevel(6);
  // The bird is read from the preview before collecting, and that very bird has to be unlocked.
  const std::string shown = InGameEventHelper::PreviewReward(Event(), 4).Birds().Keys().front();
  Tap("EventEnd//Collect");
  EXPECT_FALSE(MetaCtx().GetEntityWithUniqueId(shown)->isLocked());
}

TEST_F(InGameEventTest, CollectingWhileStillAbroadLeavesNoRecordsOfTheWorld) {
  PassDays(5);
  WorldHelper::EnterWorld("xmas_world");
  WaitForWorld("xmas_world");
  MetaCtx().ReplacePlayerLevel(2);
  // Ending and collecting are requested together while the player is still in the event's world.
  // The trip home must not write saves for a world that has just been cleared.
  Event().setEndInGameEvent(true);
  Event().setDisableInGameEvent(true);
  WaitForWorld("default_world");

  EXPECT_EQ(StatusNow(), Status::Disabled);
  EXPECT_EQ(GetCurrency("gold"), 1000);
  EXPECT_FALSE(GameServices::Save().LoadWorld("xmas_world"));
  EXPECT_FALSE(GameServices::Save().LoadBoard("xmas_world"));
}

TEST_F(InGameEventTest, AWinterLeftUncollectedGivesTheNextOneNoHeadStart) {
  PassDays(4);
  WorldHelper::EnterWorld("xmas_world");
  WaitForWorld("xmas_world");
  MetaCtx().ReplacePlayerLevel(3);
  PassDays(31);
  WaitForWorld("default_world");
  ASSERT_EQ(StatusNow(), Status::Ended);

  // 4 + 31 + 334 makes 369 days after 11 December 2026, which is 15 December 2027, the start of
  // the next winter.
  PassDays(334);
  ASSERT_EQ(Event("qm_event_yearly_xmas_2027").inGameEventStatus().value, Status::Started);
  WorldHelper::EnterWorld("xmas_world");
  WaitForWorld("xmas_world");
  // Both winters share one world id, so level 1 means that the save left over from the first was
  // not taken up.
  EXPECT_EQ(MetaCtx().playerLevel().currentLevel, 1);

  WorldHelper::EnterWorld("default_world");
  WaitForWorld("default_world");
  const double gold = GetCurrency("gold");
  Event().setDisableInGameEvent(true);
  game.Wait(0.5);
  EXPECT_EQ(GetCurrency("gold"), gold + 1000);  // the old winter still pays what was reached in it
}

TEST_F(InGameEventTest, AnEventMissedAfterItsAnnouncementClosesQuietlyAndTheConsoleRevivesIt) {
  PassDays(2);
  // The clock jumps from the announcement over the whole event, so it was never entered and has
  // nothing to pay.
  PassDays(40);
  EXPECT_EQ(StatusNow(), Status::Disabled);
  EXPECT_EQ(game.TopPopup(), "");

  // Each row starts from the state the last one left. Starting works only after teasing, and
  // ending only after starting; out of turn, a command leaves the status as it was.
  for (const auto& [command, status] : {std::pair("start_xmas_event", Status::Disabled),
                                        {"tease_xmas_event", Status::NotStarted},
                                        {"end_xmas_event", Status::NotStarted},
                                        {"start_xmas_event", Status::Started},
                                        {"end_xmas_event", Status::Ended}}) {
    game.Console(command);
    game.Wait(1.3);
    EXPECT_EQ(StatusNow(), status) << command;
  }
}

}  // namespace
}  // namespace kivo
