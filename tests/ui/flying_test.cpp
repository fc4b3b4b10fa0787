// Rewards are granted when their flying object arrives, so every record must arrive exactly once.
#include "core/singleton.h"
#include "drive/sight.h"
#include "engine/object/object.h"
#include "engine/object/screen.h"
#include "engine/text/font.h"
#include "engine/text/text.h"
#include "support/game_test.h"
#include "ui/flying/flying_object_helper.h"
#include "ui/flying/flying_object_module.h"

namespace kivo {
namespace {

class FlyingTest : public GameTest {
 protected:
  FlyingRecord Paused(const char* assetPath) {
    const auto record = std::make_shared<FlyingObjectData>();
    record->assetPath = assetPath;
    record->targetId = "Warehouse";
    record->startViewportPosition = {0.5f, 0.5f};
    record->onReached = [this] { ++arrivals; };
    FlyingObjectHelper::Launch(record, true);
    return record;
  }

  int arrivals = 0;
};

TEST_F(FlyingTest, ARecordResumedAgainArrivesOnce) {
  FlyingObjectModule& module = FlyingObjectHelper::Module();
  const FlyingRecord record = Paused(FlyingAssets::kStar);
  module.ResumeFlyingObject(record);
  const Ref<Object> instance = record->instance;
  ASSERT_TRUE(instance);
  module.ResumeFlyingObject(record);
  EXPECT_EQ(record->instance, instance);

  game.WaitUntil("the star has landed", [&] { return record->isDestroyed; });
  module.ResumeFlyingObject(record);
  EXPECT_FALSE(record->instance);
  EXPECT_EQ(arrivals, 1);
}

TEST_F(FlyingTest, ARecordWithoutATemplateStillArrives) {
  game.TolerateErrors();
  FlyingObjectHelper::Module().ResumeFlyingObject(Paused("Prefabs/Missing"));
  game.Frames(2);
  EXPECT_EQ(arrivals, 1);
  EXPECT_FALSE(FlyingObjectHelper::Module().HasFlyingObject());
  game.Quit();  // the crash service reports the failure a little later
  EXPECT_THAT(game.TakeErrors(), testing::Contains(testing::HasSubstr("Prefabs/Missing")));
}

TEST_F(FlyingTest, CoinsAddUpToTheirAmount) {
  for (const float amount : {1.f, 2.5f, 10.f, 1234.f}) {
    float sum = 0;
    for (const auto& coin : FlyingObjectHelper::MakeCoins("gold", amount, 10)) sum += coin->currencyAmount;
    EXPECT_NEAR(sum, amount, 0.01f);
  }
}

// The box of a notice fits its text anew each time its pooled object is used again: a line breaks where it is written
// to, and a text too long for the widest box wraps inside it, unshrunk.
TEST_F(FlyingTest, ANoticeShowsItsLinesAsWrittenWhateverItShowedBefore) {
  struct Case {
    const char* text;
    int lines;
  };
  const Case cases[] = {
      {"Not enough \nGold!", 2},
      {"Every plant in the barn is already as good as it can be for now", 2},
      {"Out of stock!", 1},
      {"Not enough \ndiamonds!", 2},
  };
  for (const auto& [words, lines] : cases) {
    const auto record = std::make_shared<TextFlyingObjectData>();
    record->text = words;
    record->startViewportPosition = {0.5f, 0.5f};
    FlyingObjectHelper::Launch(record);
    game.Frames(2);
    ASSERT_TRUE(record->instance) << words;
    const Text& text = record->instance->Get<Text>();
    const Rect box = text.Rectangle().LocalRect();
    const Rect held{box.min - 0.5f, box.max + 0.5f};
    std::set<float> baselines;
    for (int i = 0; i < text.CharacterCount(); ++i) {
      if (words[i] == ' ' || words[i] == '\n') continue;  // blanks are not drawn, and may reach past the box
      const Rect character = text.CharacterBox(i);
      baselines.insert(std::round(character.min.y));
      EXPECT_NEAR(character.Size().y, text.FontSize() * (Font::kAscent + Font::kDescent), 0.01f) << words;
      EXPECT_TRUE(held.Contains(character.min) && held.Contains(character.max)) << words;
    }
    EXPECT_EQ(std::ssize(baselines), lines) << words;
    EXPECT_LE(box.Size().x, 960) << words;
    game.WaitUntil("the notice has faded", [&] { return record->isDestroyed; });
  }
}

// A notice rising at a popup's title starts below it, but not at the title of a popup under another's backdrop, which
// is out of reach: the shop's, under the confirmation of a purchase.
TEST_F(FlyingTest, ANoticeKeepsClearOfTheTitlesOfThePopupsInReachOnly) {
  game.Console("player_level 10");
  game.Console("add_currency diamond 100");
  game.Restart();
  game.Tap("ShopButton");
  game.Wait(1);
  const Rect title = Sight::ShownRect(*Sight::Named("Shop/Window/Header").at(0));
  const Vec2 below = Vec2(title.Center().x, title.min.y - 8) / Singleton<Screen>().Size();
  const auto lowered = [&] {  // how far below that point a notice there is at its first frame
    const auto record = std::make_shared<TextFlyingObjectData>();
    record->text = "Not enough \ndiamonds!";
    record->startViewportPosition = below;
    FlyingObjectHelper::Launch(record);
    game.Frames(1);
    const float lowered = record->StartCanvasPosition.y - record->instance->LocalPosition().y;
    game.WaitUntil("the notice has faded", [&] { return record->isDestroyed; });
    return lowered;
  };
  EXPECT_GT(lowered(), 100);
  game.Swipe({0.5f, 0.3f}, {0.5f, 0.9f});  // up to the chests
  game.Wait(1);
  game.Tap("Chests//Buy");
  game.Wait(1);
  ASSERT_EQ(game.TopPopup(), "shop_confirmation_popup");
  EXPECT_LE(lowered(), 0) << "it starts there, and has begun to rise";
}

}  // namespace
}  // namespace kivo
