/*
 * Checks how the board's view and the seed button answer to changes in the entities. The fixture
 * brings up the services, a small configuration and the player's data, and runs only the systems
 * that deliver events, so timers stay where a test puts them. A test changes an entity, calls
 * Settle to deliver the event and play out the animation, and then measures the objects.
 */
#include "board/field/board_view.h"

#include "engine/draw/sprite_renderer.h"
#include "engine/text/text.h"
#include "entities/features.h"
#include "frame/config/config_manager.h"
#include "frame/save/save_data.h"
#include "frame/services/game_services.h"
#include "frame/startup/player_data.h"
#include "meta/worlds/world_extensions.h"
#include "services/app/gdpr_menu.h"
#include "services/app_services_fixture.h"
#include "services/game/view_service.h"
#include "support/interface_test.h"

namespace kivo {
namespace {

// The real templates and a board, but no systems beyond those that deliver events.
class BoardViewTest : public AppServicesTest {
 protected:
  BoardViewTest() {
    Start();
    // The consent screen would catch every tap.
    for (Object* root : Object::Roots()) {
      if (GdprMenu* menu = root->Find<GdprMenu>()) menu->OnCloseButton();
    }
    GameServices::Initialize();
    Frames();
    ConfigManager::LoadJsonData(R"({
      "gold": {"CurrencyConfig": {}}, "xp": {"CurrencyConfig": {}}, "farm": {"FarmConfig": {}}, "plot": {"PlotConfig": {}},
      "levels": {"PlayerLevelConfig": {"levels": [{"requiredXp": 5}, {"requiredXp": 20}]}},
      "spawn": {"PlantSpawnConfig": {"spawnTime": 5, "decreasedSpawnTime": 3, "spawnTimeSpeedUp": 0.5}},
      "default_world": {"WorldConfig": {"isDefault": true, "playerLevelDataId": "levels", "currencyId": "gold"}}})");
    // Needs the configuration loaded above, and comes before the world, whose entry there names
    // the levels and the currency.
    InitializePlayerData(std::nullopt);
    WorldHelper::LoadWorld("default_world");
    events.Add<GameEventSystems>(Contexts::sharedInstance());
    events.Add<MetaEventSystems>(Contexts::sharedInstance());
  }

  // Takes down the game's services before the app's, the reverse of the order in which they were
  // started.
  ~BoardViewTest() override {
    GameServices::Destroy();
    AppServices::Destroy();
  }

  Object& ShowBoard(std::string path = "Prefabs/Board/Board") {
    board = GameCtx().CreateEntity();
    board->AddPosition({0, -2, 0});
    board->AddBoard({3, 4});
    board->AddPrefab(std::move(path));
    // Called directly, because no system runs here that would turn the prefab into a view.
    GameServices::View().AddView(*board);
    return board->view().controller->Owner();
  }

  void Settle() {
    // Events go first, since they start the animations that the 1.2 seconds then let finish.
    events.Execute();
    Play(1.2f);
  }

  static Vec2 SizeOf(Object& view, std::string_view name) {
    return view.FindDescendant(name)->Get<SpriteRenderer>().Size();
  }
  static float FenceHeight(Object& view, std::string_view plot) {
    return view.FindDescendant(plot)->FindDescendant("TopRails")->LocalScale().y;
  }

  Feature events{"Events"};
  GameEntityRef board;
};

TEST_F(BoardViewTest, SoilFencesAndGlowGrowWithTheBoard) {
  Object& view = ShowBoard();
  // The soil is two units a cell and one over: 2 * 3 + 1 = 7 by 2 * 4 + 1 = 9. The glow is 1.18
  // times as large.
  EXPECT_THAT(SizeOf(view, "Soil"), IsAt(7, 9));
  EXPECT_THAT(SizeOf(view, "LuckyGlow"), IsAt(8.26f, 10.62f));

  board->ReplaceBoard({4, 5});
  Settle();
  EXPECT_THAT(SizeOf(view, "Soil"), IsAt(9, 11));
  // Half the soil's height of 11 is 5.5; the top fence stands 0.4 beyond it and the bottom one
  // 0.3.
  EXPECT_THAT(view.FindDescendant("Meadow/Fences/TopFence")->LocalPosition(), IsAt(0, 5.9f));
  EXPECT_THAT(view.FindDescendant("Meadow/Fences/BottomFence")->LocalPosition(), IsAt(0, -5.8f));
}

TEST_F(BoardViewTest, ANewPlotsFencesWaitForThePlayerToMoveIn) {
  Object& view = ShowBoard();
  // An event without a new level must leave the standing fences alone.
  MetaCtx().plotEntity()->NotifyLevelChanged();
  Settle();
  EXPECT_EQ(FenceHeight(view, "Meadow"), 1);

  MetaCtx().plotEntity()->ReplaceLevel(2);
  Settle();
  EXPECT_FALSE(view.FindDescendant("Meadow")->IsActive());
  // The new plot is shown at once, but its fences stay flat until the upgrade animation is played.
  EXPECT_EQ(FenceHeight(view, "Orchard"), 0);

  view.Get<BoardView>().PlayPlotUpgradeAnimation();
  Settle();
  EXPECT_FLOAT_EQ(FenceHeight(view, "Orchard"), 1);
}

TEST_F(BoardViewTest, TheWinterBoardShowsItsOneSceneryAtAnyPlotLevel) {
  // Set before the board is shown, so the view must choose its scenery from a level above the
  // first when it is created.
  MetaCtx().plotEntity()->ReplaceLevel(5);
  EXPECT_TRUE(ShowBoard("Prefabs/Board/WinterBoard").FindDescendant("Winter")->IsActive());
}

TEST_F(BoardViewTest, TheSeedButtonHurriesTheNextSeedWhileThereIsRoom) {
  Object& button =
      Make(R"({ "Canvas": {}, "children": [{ "name": "Seed", "use": "Prefabs/UI/Widgets/SeedButton" }] })").Child(0);
  const auto tap = [&] {
    Input& input = Singleton<Input>();
    input.FingerDown(0, LocalToScreen(button, {0, 0}));
    // A frame between press and release lets the interface see them as two steps.
    Frames();
    input.FingerUp(0, LocalToScreen(button, {0, 0}));
    Frames();
    Settle();
  };
  const auto text = [&](std::string_view name) { return button.FindDescendant(name)->Get<Text>().GetText(); };
  Frames();
  tap();  // there is no board yet

  GameCtx().CreateEntity().AddBoardLimit(1);
  GameCtx().ReplaceSpawnPlantTimer(2.7f);
  Settle();
  tap();
  // One tap adds the configured 0.5 to 2.7. Of the 5 seconds 1.8 then remain, which the label
  // shows as 2.
  EXPECT_FLOAT_EQ(GameCtx().spawnPlantTimer().timer, 3.2f);
  EXPECT_EQ(text("Timer/Label"), "2s");

  // This plant takes the only place, so the next tap must leave the timer at 3.2.
  GameEntity& plant = GameCtx().CreateEntity();
  plant.setPlant(true);
  plant.setBoardObject(true);
  Settle();
  tap();
  EXPECT_FLOAT_EQ(GameCtx().spawnPlantTimer().timer, 3.2f);
  EXPECT_EQ(text("Count"), "1/1");
}

}  // namespace
}  // namespace kivo
