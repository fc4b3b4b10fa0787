/*
 * Turns the camera entity's components into calls on its controller. Size and bounds are applied
 * when their components change, the shake picks a new offset in Execute, and CameraSystem sends
 * the resulting position in Cleanup. CameraSystem also creates the entity in Initialize, and the
 * systems that fetch it from the game context rely on it being there.
 */
#include "board/camera/camera_systems.h"

#include "board/birds/bird_extensions.h"
#include "board/camera/camera_controller.h"
#include "engine/draw/camera.h"
#include "engine/object/random.h"
#include "engine/object/time.h"

namespace kivo {
namespace {

class CameraSizeSystem final : public ReactiveSystem<GameEntity> {
 public:
  explicit CameraSizeSystem(Contexts& contexts)
      : ReactiveSystem(contexts.game(), GameMatcher::AllOf(GameMatcher::Camera, GameMatcher::OrtographicSize).Added()) {
  }

 private:
  // The entity may have lost a component since it was collected, and Execute reads both unchecked.
  bool Filter(GameEntity& camera) override { return camera.hasCamera() && camera.hasOrtographicSize(); }
  void Execute(const GameEntities& cameras) override {
    cameras.front().camera().cameraController->SetOrthographicSize(cameras.front().ortographicSize().value);
  }
};

// With bounds, the position's z is taken as the wanted zoom.
class CameraBoundsSystem final : public ReactiveSystem<GameEntity> {
 public:
  explicit CameraBoundsSystem(Contexts& contexts)
      : ReactiveSystem(
            contexts.game(),
            GameMatcher::AllOf(GameMatcher::Camera, GameMatcher::Position, GameMatcher::CameraBounds).Added()) {}

 private:
  bool Filter(GameEntity& camera) override {
    return camera.hasCamera() && camera.hasPosition() && camera.hasCameraBounds();
  }
  void Execute(const GameEntities& cameras) override {
    GameEntity& camera = cameras.front();
    const auto& [rectBounds, zoomBounds] = camera.cameraBounds();
    Vec3& position = camera.position().value;  // in place, or this system would trigger itself
    // The zoom must be read before the next line puts z back to the board's -10. With zoom bounds
    // of 5 to 12, a z of 15 gives size 12.
    camera.camera().cameraController->SetOrthographicSize(zoomBounds.Clamp(position.z));
    position = Vec3(Vec2(glm::clamp(position, rectBounds.Min(), rectBounds.Max())), kBoardCameraPosition.z);
  }
};

struct CameraShakeSystem final : System {
  void Execute() override {
    constexpr float kStrength = 0.075f;
    GameEntity& camera = *GameCtx().cameraEntity();
    if (!camera.hasCameraShake()) return;
    // The time is counted down in place. Once the component is gone, CameraSystem adds no offset.
    if ((camera.cameraShake().duration -= Time::Delta()) <= 0)
      camera.RemoveCameraShake();
    else
      camera.cameraShake().position = EngineRandom().InsideUnitCircle() * kStrength;
  }
};

struct CameraSystem final : System {
  void Initialize() override {
    if (!Camera::Main()) throw Error("The scene has no camera");
    CameraController& controller = Camera::Main()->Owner().Add<CameraController>();
    // Finds both cameras before the entity hands the controller to the other systems.
    controller.Init();
    GameEntity& camera = GameCtx().CreateEntity();
    camera.AddCamera(&controller);
    camera.AddPosition(kBoardCameraPosition);
  }

  void Cleanup() override {
    GameEntity& camera = *GameCtx().cameraEntity();
    const Vec2 shake = camera.hasCameraShake() ? camera.cameraShake().position : Vec2();
    // The shake is added only to what is sent, not to the stored position, so the camera is back
    // in its place when the shake ends.
    camera.camera().cameraController->SetPosition(camera.position().value + Vec3(shake, 0));
  }
};

// The bird house is on the interface, so its place in the world changes with the zoom and the window's shape.
class BirdHouseTrackingSystem final : public System {
 public:
  void Cleanup() override {
    GameEntity& camera = *GameCtx().cameraEntity();
    const Rect view = Camera::ViewOf(&camera.camera().cameraController->GetCamera());
    // The comparison is exact: a camera moved at all from its board position does not count as
    // showing the board.
    const bool showsBoard = !GameCtx().isMetaFarmState() && camera.position().value == kBoardCameraPosition;
    // The exchange comes last so that view_ remembers a view only when the other conditions hold.
    // A change that happens on the farm, or before the constants exist, is therefore still noticed
    // afterwards.
    if (!showsBoard || !MetaCtx().hasDynamicConstants() || std::exchange(view_, view) == view) return;
    // Replace sets both values, so the unlock level is handed back as it was.
    MetaCtx().ReplaceDynamicConstants(BirdExtensions::GetBirdSleepPosition(),
                                      MetaCtx().dynamicConstants().metaFarmUnlockLevel);
  }

 private:
  Rect view_;
};

}  // namespace

// The order counts: tracking comes after CameraSystem, so its Cleanup works with the position
// already sent to the cameras.
CameraSystems::CameraSystems(Contexts& contexts) {
  Add<CameraSizeSystem>(contexts);
  Add<CameraBoundsSystem>(contexts);
  Add<CameraShakeSystem>();
  Add<CameraSystem>();
  Add<BirdHouseTrackingSystem>();
}

}  // namespace kivo
