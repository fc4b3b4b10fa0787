/*
 * Takes the game through world changes frame by frame and checks that what each world keeps
 * survives them. EnterWorld asks for a change, Step runs the systems that carry it out, and their
 * LoadBoard request ends in the fixture's LoadBoard, which notes the world in visits and restores
 * its saved orders. Progress adds one to everything that ProgressMade reads back, so the two have
 * to change together: as long as nothing is lost or doubled, all seven numbers are equal.
 */
#include "entities/features.h"
#include "frame/startup/script_functions.h"
#include "meta/currency/currency_extensions.h"
#include "meta/economy_fixture.h"
#include "meta/warehouse/warehouse_extensions.h"
#include "meta/worlds/world_systems.h"
#include "screens/modules/game_state_transition_ui.h"
#include "ui/framework/ui_control_module.h"

namespace kivo {
namespace {

constexpr const char* kFarm = "default_world";
constexpr const char* kWinter = "xmas_world";

// The world systems, the transition screen and the save file are the real ones. The board is only its saved entities.
class WorldSwitchTest : public EconomyTest {
 protected:
  WorldSwitchTest() {
    if (!classes.Find("UIManager")) classes.Add<UIManager, UIControlModule, UIPanelLayer, UIPopupLayer>();
    WriteAsset("PanelBases/None.json", R"({"panels": []})");
    RegisterScriptFunctions();  // for the chase's rewards
    StartGame();
  }

  ~WorldSwitchTest() override { systems_.reset(); }

  void StartGame() {
    interface_ = Make(R"({"UIManager": {"modules": ["Control", "Curtain"]}, "children": [
        {"name": "Control", "UIControlModule": {"panelLayer": ".", "popupLayer": "."},
         "UIPanelLayer": {}, "UIPopupLayer": {}},
        {"name": "Curtain", "use": "Prefabs/UI/Modules/GameStateTransition"}]})");
    Contexts& contexts = Contexts::sharedInstance();
    systems_.emplace();
    systems_->Add<SwitchWorldSystem>(contexts);
    systems_->Add<ExitWorldSystem>(contexts);
    systems_->Add<EnterWorldSystem>(contexts);
    systems_->Add<OneLineReactiveSystem<GameEntity>>(
        contexts.game(), GameMatcher::LoadBoard.Added(), [](GameEntity&) { return true; },
        [this](GameEntity& request) { LoadBoard(request.loadBoard().id); });
    systems_->Add<GameCleanupSystems>(contexts);
    LoadBoard(kFarm);
  }

  // The systems and the interface go before the game they belong to, and StartGame can build new
  // ones only after Launch. Quit saves, unless SetGameLaunched(false) came before it.
  void QuitAndStartAgain() {
    systems_.reset();
    interface_->DestroyNow();
    Quit();
    Launch();
    StartGame();
  }

  // Runs at each start too, so visits begins with the farm unless a test clears it. A world
  // without a saved board gets a new session and no orders.
  void LoadBoard(const std::string& worldId) {
    visits += worldId + " ";
    GameCtx().ReplaceLevelSession(Metrics());
    const std::optional<BoardSaveData> record = GameServices::Save().LoadBoard(worldId);
    if (record)
      EntitySerializationExtensions::DeserializeGroup(GameCtx(), *record->activeOrders, SaveService::BoardKey(worldId));
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      systems_->Execute();
      systems_->Cleanup();
      Frames();
    }
  }

  // One step forward in everything that a world keeps, paid for in what the worlds share.
  static void Progress() {
    const std::string& plant = WorldHelper::GetCurrentWorldPlants()[0];
    CurrencyExtensions::AddCurrency(WorldHelper::GetCurrentWorldCurrency(), 1);
    CurrencyExtensions::AddCurrency("xp", 1);
    WarehouseExtensions::AddToWarehouse(plant, 1);
    ++MetaCtx().playerLevel().currentLevel;
    ++Meta(plant).level().value;
    GameCtx().CreateEntity().AddOrder({}, 0, 0);
    if (!MetaCtx().hasButterflyEvent()) {
      MetaEntity& chase = MetaCtx().SetButterflyEvent(0, ButterflyEventState::ACTIVE);
      chase.AddLevel(1);
      chase.AddPiece(0);
      const std::string reward = R"(#AddCurrency(currency: "xp", amount: 1))";
      // A reward paid out on the way would raise xp above the other numbers.
      chase.AddButterflyEventStats({.createdEventRewardCount = 3, .rewardScriptFunctions = {reward, reward, reward}});
    }
    ++MetaCtx().butterflyEvent().timer;
  }

  // The steps that each of those shows.
  static std::vector<double> ProgressMade() {
    const std::string& plant = WorldHelper::GetCurrentWorldPlants()[0];
    const std::string& coin = WorldHelper::GetCurrentWorldCurrency();
    // What does not begin at zero is measured from its beginning: coins from the configured
    // amount, levels from 1. A player at level 4 has made 3 steps.
    return {CurrencyExtensions::GetCurrency(coin) - ConfigManager::GetConfig(coin)->currencyConfig().initialAmount,
            CurrencyExtensions::GetCurrency("xp"),
            1.0 * WarehouseExtensions::CountInWarehouse(plant),
            MetaCtx().playerLevel().currentLevel - 1.0,
            Meta(plant).level().value - 1.0,
            1.0 * GameCtx().GetGroup(GameMatcher::Order).Count(),
            MetaCtx().hasButterflyEvent() ? MetaCtx().butterflyEvent().timer : 0};
  }

  static GameStateTransitionUI& Curtain() { return *UIManager::GetModule<GameStateTransitionUI>(); }

  std::string visits;

 private:
  Ref<Object> interface_;
  std::optional<Feature> systems_;
};

TEST_F(WorldSwitchTest, NothingIsLostOrPaidTwiceWhicheverFrameTheGameEndsIn) {
  constexpr int kFramesThereAndBack = 115;
  // The steps expected of each world, kept over all rounds and restarts; a world not seen before
  // starts at 0.
  std::map<std::string, int> steps;

  for (int lastFrame = 0; lastFrame <= kFramesThereAndBack; ++lastFrame) {
    SCOPED_TRACE(lastFrame);
    // Only the boards loaded by this round's trip are to count, not the one loaded at the start.
    visits.clear();
    WorldHelper::EnterWorld(kWinter);
    WorldHelper::EnterWorld(kFarm);
    for (int frame = 0; frame < lastFrame; ++frame) {
      Step();
      // Between two worlds there is nothing to compare or to add to.
      if (!WorldHelper::IsWorldLoaded()) continue;
      const std::string& world = MetaCtx().world().id;
      ASSERT_THAT(ProgressMade(), testing::Each(steps[world])) << world << " in frame " << frame;
      // Progress falls in every ninth frame and in the last one before the end: a round of 12
      // frames makes it in frames 0, 9 and 11, as far as a world is loaded then.
      if (frame % 9 != 0 && frame + 1 != lastFrame) continue;
      Progress();
      ++steps[world];
    }
    // Only the longest round has to finish both changes. If they come to take more frames, this
    // fails and the constant must grow.
    ASSERT_TRUE(lastFrame < kFramesThereAndBack || visits == "xmas_world default_world ") << visits;

    QuitAndStartAgain();
    ASSERT_EQ(MetaCtx().world().id, kFarm);
    // The start leads to the farm wherever the game ended. What the winter world kept is compared
    // in a later round that reaches it.
    ASSERT_THAT(ProgressMade(), testing::Each(steps[kFarm]));
  }
}

TEST_F(WorldSwitchTest, TheTearDownSavesToDiskAndLeavesNoRequestBehind) {
  WorldHelper::EnterWorld(kWinter);
  while (MetaCtx().GetGroup(MetaMatcher::ExitWorld).Empty()) Step();
  // Made when the exit is already requested but not yet carried out, so the tear-down in the next
  // step has to save this as well.
  Progress();
  GameCtx().CreateEntity().setGenerateOrder(true);
  Step();
  EXPECT_TRUE(GameCtx().GetGroup(GameMatcher::GenerateOrder).Empty());

  GameServices::Save().SetGameLaunched(false);  // no save at the end, as when the process is killed
  QuitAndStartAgain();
  // With no save at the end, only the one made by the tear-down can have kept this step.
  EXPECT_THAT(ProgressMade(), testing::Each(1));
}

TEST_F(WorldSwitchTest, UnknownAndRepeatedRequestsAreDropped) {
  EXPECT_THROW(WorldHelper::EnterWorld("gold"), Error);
  // EnterWorld refuses an unknown id by itself, so this request is made without it to reach the
  // systems.
  MetaCtx().CreateEntity().AddSwitchWorld("atlantis");
  Step();
  EXPECT_FALSE(Curtain().IsShown());
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("atlantis")));

  // The second and third request come while the first change is still under way, and must not lead
  // to another visit.
  for (int tap = 0; tap < 3; ++tap) {
    WorldHelper::EnterWorld(kWinter);
    Step(14);
  }
  Step(200);
  EXPECT_EQ(visits, "default_world xmas_world ");
  EXPECT_FALSE(Curtain().IsShown());
}

TEST_F(WorldSwitchTest, AChangeThatIsCutOffByTheFarmWaitsAndStartsAgain) {
  WorldHelper::EnterWorld(kWinter);
  Step(5);
  // Takes the curtain for another purpose in the middle of the change: once it has appeared, the
  // farm state is set and it goes away again.
  Curtain().AnimateAppear([] {
    GameCtx().setMetaFarmState(true);
    Curtain().AnimateDisappear();
  });
  Step(200);
  EXPECT_EQ(MetaCtx().world().id, kFarm);

  GameCtx().setMetaFarmState(false);
  // No new EnterWorld is needed: the old request has waited, and goes ahead once the farm state is
  // cleared.
  Step(40);
  EXPECT_EQ(MetaCtx().world().id, kWinter);
}

}  // namespace
}  // namespace kivo
