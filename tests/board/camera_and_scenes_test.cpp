/*
 * Drives the running game to check two things: that widgets tied to places on the board stay there
 * when the camera or the screen changes, and that a scene loaded through an entity can be taken
 * down again. The first test repeats one measuring lambda after each change, and the second
 * follows a single request entity from loading to unloading.
 */
#include "board/birds/bird_extensions.h"
#include "board/birds/bird_views.h"
#include "core/singleton.h"
#include "engine/object/scenes.h"
#include "engine/object/screen.h"
#include "entities/contexts.h"
#include "support/engine_test.h"
#include "support/game_test.h"
#include "ui/framework/ui_target_module.h"

namespace kivo {
namespace {

class CameraAndScenesTest : public GameTest {
 protected:
  CameraAndScenesTest() : GameTest({.assetPatches = {TestsFolder() / "board/assets"}}) {}
};

TEST_F(CameraAndScenesTest, WidgetsAndTheBirdHouseKeepTheirPlacesThroughZoomAndResize) {
  game.Console("unlock_bird qm_bird_owl");
  game.Wait(2);
  // With the time scale at zero, the widgets must find their places without game time passing.
  game.Console("timescale 0");
  const auto expectInPlace = [this] {
    // The frames give the widgets a chance to follow the last change before they are measured.
    game.Frames(3);
    GameEntity& owl = *BirdExtensions::GetBirdGameEntity("qm_bird_owl");
    const Object& counter = Scenes::Find("UI")->FindInChildren<BirdContextUIController>()->Owner();
    EXPECT_LT(glm::distance(Vec2(counter.Position()), Vec2(owl.position().value + owl.contextUIAnchor().offset)),
              0.02f);
    const Object& house = *UIManager::GetModule<UITargetModule>()->GetTransform("BirdHouse");
    EXPECT_LT(glm::distance(Vec2(house.Position()), Vec2(BirdExtensions::GetBirdSleepPosition())), 0.02f);
  };
  expectInPlace();
  GameCtx().cameraEntity()->ReplaceOrtographicSize(11);
  expectInPlace();
  Singleton<Screen>().Resize({720, 960});
  expectInPlace();
}

TEST_F(CameraAndScenesTest, ASceneThatAnEntityLoadedIsUnloadedOnRequest) {
  const GameEntityRef request = GameCtx().CreateEntity();
  request->AddScene("Shed");
  game.WaitUntil("the scene is loaded", [&] { return request->isSceneLoaded(); });
  // Without this check the last expectation would also pass for a scene that was never there.
  ASSERT_TRUE(Scenes::Find("Shed"));
  request->setUnloadScene(true);
  game.Frames(5);
  EXPECT_FALSE(Scenes::Find("Shed"));
}

}  // namespace
}  // namespace kivo
