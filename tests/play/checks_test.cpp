/*
 * Puts one fault at a time into a running game and expects the matching check to throw an error
 * whose text names the culprit. The first tests change the state of the game directly and then
 * call either the checks meant for during play or those meant for after it. The last two build a
 * small card on the screen and measure it through script commands, so they test where letters are
 * drawn rather than what the game has stored.
 */
#include "drive/checks.h"

#include <sstream>

#include "drive/script.h"
#include "drive/sight.h"
#include "engine/object/template.h"
#include "engine/text/text.h"
#include "entities/contexts.h"
#include "frame/config/config_manager.h"
#include "shop/actions/actions.h"
#include "support/game_test.h"

namespace kivo {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class ChecksTest : public GameTest {
 protected:
  // Sends one line through the same interpreter that runs whole scripts and drops its output. A
  // failed expectation leaves as an exception, which is what the tests catch.
  void Run(const std::string& line) {
    std::istringstream script(line);
    std::ostringstream output;
    RunScript(game, script, output);
  }
};

TEST_F(ChecksTest, APlainGamePasses) {
  Checks::WhilePlaying(game);
  Checks::AfterPlaying(game);
}

TEST_F(ChecksTest, ACounterThatMissedAChangeIsFound) {
  ConfigManager::GetMetaEntity("gold")->currency().amount += 7;  // in place, and never announced
  EXPECT_THAT([&] { Checks::WhilePlaying(game); },
              ThrowsMessage<Error>(AllOf(HasSubstr("of gold shows"), HasSubstr("is stored"))));
}

TEST_F(ChecksTest, ABadBalanceOrStockIsFound) {
  MetaCtx().warehouse().plants["zu_wheat"] = -1;
  EXPECT_THAT([&] { Checks::WhilePlaying(game); }, ThrowsMessage<Error>(HasSubstr("The barn holds -1 of zu_wheat")));
  // Goes back to zero before the next check, so that an error about the barn cannot come in place
  // of the one about the balance.
  MetaCtx().warehouse().plants["zu_wheat"] = 0;
  ConfigManager::GetMetaEntity("diamond")->ReplaceCurrency(NAN);
  EXPECT_THAT([&] { Checks::WhilePlaying(game); }, ThrowsMessage<Error>(HasSubstr("The balance of diamond is nan")));
  ConfigManager::GetMetaEntity("diamond")->ReplaceCurrency(0);
}

TEST_F(ChecksTest, AQueueThatNeverDrainsOrInputLeftBlockedIsFound) {
  // The callback returns false and so never reports that it is done, which leaves exactly one
  // action for the check to count.
  ChapterQueue().Push<CallbackAction>([] { return false; });
  EXPECT_THAT([&] { Checks::AfterPlaying(game); },
              ThrowsMessage<Error>(HasSubstr("the \"chapter\" queue holds 1 actions")));
  // The second half needs a fresh game: the stuck callback would stand ahead of the blocking
  // action in the same queue.
  game.Restart();

  ChapterQueue().Push<BlockInputAction>();
  EXPECT_THAT([&] { Checks::AfterPlaying(game); }, ThrowsMessage<Error>(HasSubstr("The input is blocked")));
  ChapterQueue().Push<UnblockInputAction>();
}

// A text that cannot shrink further runs out of its box, and its lines are drawn there, over whatever lies around.
TEST_F(ChecksTest, ATextIsInsideOnlyWhereItsLinesAreDrawn) {
  // Shrinking is off, so the letters stay at 40 units. Four lines of them need at least 160 units,
  // more than the 120 of the card.
  Object& card = Template::FromJson(Json::Parse(R"({ "name": "Card", "size": [600, 120], "children": [
    { "name": "Words", "anchor": "fill", "Text": { "fontSize": 40, "shrinkToFit": false } } ] })"))
                     .Instantiate(Sight::Named("Notices").at(0));
  const auto expectInside = [&] { Run("expect-inside Card/Words Card"); };
  Text& words = card.FindDescendant("Words")->Get<Text>();
  words.SetText("Short");
  // A frame has to pass after each change of text before its lines are measured.
  game.Frames();
  EXPECT_NO_THROW(expectInside());
  words.SetText("Four lines of words, and more than its box holds, run out of the card above and below it.");
  game.Frames();
  EXPECT_THAT(expectInside, ThrowsMessage<Error>(HasSubstr("Card/Words sticks out")));
  card.Destroy();
}

// Letters that rise in an arch are drawn above their box, over whatever lies there.
TEST_F(ChecksTest, ATextsArchIsWhereItsLettersAreDrawn) {
  Object& card = Template::FromJson(Json::Parse(R"({ "name": "Card", "size": [600, 120], "children": [
    { "name": "Words", "anchor": "fill", "Text": { "text": "Arch", "fontSize": 40 } },
    { "name": "Above", "anchor": "top", "pivot": "bottom", "size": [600, 100] } ] })"))
                     .Instantiate(Sight::Named("Notices").at(0));
  game.Frames();
  EXPECT_NO_THROW(Run("expect-apart Card/Words Card/Above"));
  EXPECT_NO_THROW(Run("expect-inside Card/Words Card"));
  // Only one letter moves and the box stays as it was. The bottom edge of "Above" lies on the top
  // edge of the card, so a letter that crosses that edge breaks both expectations at once.
  card.FindDescendant("Words")->Get<Text>().Pose(1) = {.offset = {0, 80}, .rotation = 6};
  game.Frames();
  EXPECT_THAT([&] { Run("expect-apart Card/Words Card/Above"); }, ThrowsMessage<Error>(HasSubstr("They overlap")));
  EXPECT_THAT([&] { Run("expect-inside Card/Words Card"); }, ThrowsMessage<Error>(HasSubstr("Card/Words sticks out")));
  card.Destroy();
}

}  // namespace
}  // namespace kivo
