// Rewards are granted when their flying object arrives, so every record must arrive exactly once.
#include "engine/object/object.h"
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

}  // namespace
}  // namespace kivo
