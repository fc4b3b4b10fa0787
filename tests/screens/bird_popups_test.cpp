/*
 * Follows birds from collected pieces to work, sleep and waking. The first two tests play through
 * the real popup by taps and then compare entities and the diamond balance. The last one makes a
 * bird house view model without its popup and hands it sleep times directly, which lets the price
 * be tested at exact moments without waiting for them.
 */
#include "board/birds/bird_extensions.h"
#include "engine/object/template.h"
#include "entities/contexts.h"
#include "frame/config/config_manager.h"
#include "frame/services/game_services.h"
#include "meta/currency/currency_extensions.h"
#include "screens/popups/ui_views.h"
#include "screens/tutorial/tutorial_service.h"
#include "support/game_test.h"
#include "ui/framework/ui_control_module.h"
#include "ui/viewmodels/bird_house_view_model.h"

namespace kivo {
namespace {

class BirdPopupsTest : public GameTest {
 protected:
  static MetaEntity& Bird(const std::string& name) { return *ConfigManager::GetMetaEntity("qm_bird_" + name); }

  void OpenTheBirds() {
    game.Console("player_level 4");
    game.Wait(0.2);
    game.Tap("House/Open");
    game.Wait(0.5);
  }

  // Taps the bird by its shown name and leaves four seconds for what follows, before the "Done"
  // button is needed.
  void LookAt(std::string_view name) {
    game.TapText(name);
    game.Wait(4);
    game.Tap("Done");
    game.Wait(0.5);
  }
};

TEST_F(BirdPopupsTest, LookingAtABirdSpendsItsPiecesAndPutsItToWorkUnlessItIsLocked) {
  // The first three numbers are spent on the way to level 3, 15 pieces in all, and the last 3 of
  // the 18 remain.
  BirdExtensions::AddBirdPiece("qm_bird_bluebird", 1 + 4 + 10 + 3);
  OpenTheBirds();
  LookAt("Bluebird");
  EXPECT_EQ(Bird("bluebird").level().value, 3);
  EXPECT_EQ(Bird("bluebird").piece().value, 3);
  EXPECT_FALSE(Bird("bluebird").isNewBird());
  EXPECT_TRUE(BirdExtensions::GetBirdGameEntity("qm_bird_bluebird"));

  // The sparrow was given no pieces, so looking at it must not put it to work.
  LookAt("Sparrow");
  EXPECT_FALSE(Bird("sparrow").hasEquipped());
}

TEST_F(BirdPopupsTest, ATiredBirdIsWokenForDiamonds) {
  // With these lessons marked as completed, none of them can step in between the swipe, the waking
  // and the taps below.
  for (const char* flow : {"swipe", "seed_bird", "wake_up_bird"}) GameServices::Tutorial().SetFlowCompleted(flow);
  // A first stamina value of 1 tires the owl well within the 60 seconds that the test waits for
  // it.
  ConfigManager::GetConfig("qm_bird_owl")->birdConfig().stamina[0] = 1;
  game.Swipe({0.1f, 0.55f}, {0.9f, 0.55f});
  game.Console("unlock_bird qm_bird_owl");
  const auto isAsleep = [] {
    const GameEntityRef owl = BirdExtensions::GetBirdGameEntity("qm_bird_owl");
    // The sleep flag alone is not enough: an owl that still has a move has not settled yet.
    return owl && owl->isBirdSleep() && !owl->hasMove();
  };
  game.WaitUntil("the owl sleeps", isAsleep, 60);

  const double diamonds = CurrencyExtensions::GetCurrency("diamond");
  OpenTheBirds();
  EXPECT_TRUE(game.ShowsText("1 bird is sleeping."));
  game.Tap("WakeUp");
  game.Wait(0.5);
  EXPECT_FALSE(isAsleep());
  EXPECT_EQ(CurrencyExtensions::GetCurrency("diamond"), diamonds - 2);

  // Awake birds cost nothing to wake, and keep their timer.
  const float timer = MetaCtx().birdsSleepTimerEntity()->birdsSleepTimer().value;
  const Object& popup = UIManager::GetModule<UIControlModule>()->PopupLayer().Find(UIViews::Birds.ID())->Owner();
  // Calls the models directly, those of inactive objects included, so that the request to wake is
  // made even where no button offers it.
  for (BirdHouseViewModel* house : popup.FindAllInChildren<BirdHouseViewModel>(Include::Inactive)) house->WakeUpBirds();
  game.Frames(2);
  EXPECT_EQ(CurrencyExtensions::GetCurrency("diamond"), diamonds - 2);
  EXPECT_EQ(MetaCtx().birdsSleepTimerEntity()->birdsSleepTimer().value, timer);
}

TEST_F(BirdPopupsTest, TheWakeUpPriceFallsWithTheTimeLeftAndIsFreeUntilTheLessonEnds) {
  ConfigCtx().birdsConfig().sleepDuration = 300;
  std::vector<GameEntityRef> sleepers;
  for (const auto& [name, cost, works] :
       {std::tuple("owl", 10, false), {"sparrow", 20, false}, {"bluebird", 500, true}}) {
    // The two idle birds cost 10 + 20 = 30 for a full sleep. The 500 of the working bird would
    // show up in every price if it were counted.
    ConfigManager::GetConfig(std::string("qm_bird_") + name)->birdConfig().wakeUpCost = cost;
    GameEntity& bird = sleepers.emplace_back(GameCtx().CreateEntity());
    bird.setBird(true);
    bird.AddConfigId(std::string("qm_bird_") + name);
    bird.setBirdSleep(true);
    if (works) bird.AddBirdWork(0, 1);  // a bird still at work is not paid for
  }
  const Json tree = Json::Parse(R"({ "BirdHouseViewModel": {} })");
  auto& house = Template::FromJson(tree)
                    .Instantiate(&UIManager::GetModule<UIControlModule>()->PanelLayer().Owner())
                    .Get<BirdHouseViewModel>();
  MetaEntity& timer = *MetaCtx().birdsSleepTimerEntity();
  // Tells the model how long the birds have slept and reads the price back through reflection, as
  // a number and as the text shown.
  const auto priceAt = [&](float slept) {
    house.OnBirdsSleepTimer(timer, slept);
    const Reflected shown = house.Reflection();
    return std::pair(shown.FindReadable("WakeUpPrice").Get().As<double>(),
                     shown.FindReadable("WakeUpPriceString").Get().As<std::string>());
  };
  // Half of the 300 seconds are left, which would cost 15, but waking is free until the lesson is
  // completed.
  EXPECT_EQ(priceAt(150), std::pair(0.0, std::string("Free")));
  GameServices::Tutorial().SetFlowCompleted("wake_up_bird");
  EXPECT_EQ(priceAt(150).first, 15);
  EXPECT_EQ(priceAt(275).first, 2);  // 2.5 goes to the even neighbour
  // 5 of 300 seconds are left, so 30 * 5 / 300 = 0.5 rounds to 0, and the price is held at a
  // minimum of 1.
  EXPECT_EQ(priceAt(295), std::pair(1.0, std::string("<sprite name=\"diamond\"> 1")));  // half of one rounds to 0
  // The text counts all three sleepers, also the one at work that adds nothing to the price.
  EXPECT_EQ(house.Reflection().FindReadable("BirdInfo").Get().As<std::string>(),
            "3 birds are sleeping.\nWake them up?");
  for (GameEntity& bird : sleepers) bird.Destroy();
}

}  // namespace
}  // namespace kivo
