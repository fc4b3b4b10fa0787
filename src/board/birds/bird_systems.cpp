/*
 * Moves birds through their states by adding and removing components: BirdWork while runs remain,
 * Move in flight, BirdSpawn for the hover to come, BirdWait at rest and BirdSleep at home. Each
 * system's group names the components that must be present or absent, so a change made by one
 * system hands the bird to another. Loops that change those components walk a snapshot, because
 * the live group changes under them. The sleep timer is kept on one meta entity and not on the
 * birds.
 */
#include "board/birds/bird_systems.h"

#include "board/birds/bird_extensions.h"
#include "board/birds/bird_seeds.h"
#include "board/field/board_extensions.h"
#include "board/input/abstract_input_system.h"
#include "board/movement/move_extensions.h"
#include "board/views/view_controller.h"
#include "engine/object/time.h"
#include "frame/config/config_manager.h"
#include "frame/constants.h"
#include "frame/services/game_services.h"
#include "screens/tutorial/tutorial_events.h"
#include "screens/tutorial/tutorial_service.h"
#include "services/game/effect_handler_service.h"
#include "services/game/vfx_service.h"
#include "ui/framework/ui_control_module.h"

namespace kivo {
namespace {

using M = GameMatcher;
using BoardGameContextExtensions::IsBoardFull;

// Arrival is not reported here: the other systems take the absence of Move to mean that the bird
// has landed.
void FlyTo(GameEntity& bird, Vec3 target) {
  MoveExtensions::AddMoveWithSpeed(bird, target, BirdExtensions::GetBirdSpeed(bird));
}

// A hint shown now would compete with a running tutorial or an open popup.
bool IsPlayerOccupied() {
  return GameServices::Tutorial().IsTutorialActive() ||
         UIManager::GetModule<UIControlModule>()->PopupLayer().HasActivePopup();
}

// A system over the birds in one state.
class BirdSystem : public System {
 protected:
  BirdSystem(GameContext& game, const Matcher<GameEntity>& state) : birds_(game.GetGroup(state)) {}
  GameGroup birds_;
};

struct BirdWaitSystem final : BirdSystem {
  explicit BirdWaitSystem(GameContext& game) : BirdSystem(game, M::AllOf(M::Bird, M::BirdWait)) {}

  void Execute() override {
    for (GameEntity& bird : birds_.Snapshot()) {
      const auto [waited, duration] = bird.birdWait();
      // With a duration of 0.5 and frames of 0.2, the waits are 0.2 and 0.4, and the third frame
      // passes the limit and removes the component. That makes the bird visible again to the
      // systems that exclude BirdWait.
      if (waited + Time::Delta() > duration)
        bird.RemoveBirdWait();
      else
        bird.ReplaceBirdWait(waited + Time::Delta(), duration);
    }
  }
};

// Birds at rest are excluded, so a bird finishes the pause after its last seed before it goes
// home.
struct BirdCheckSystem final : BirdSystem {
  explicit BirdCheckSystem(GameContext& game)
      : BirdSystem(game, M::AllOf(M::Bird, M::BirdWork).NoneOf(M::BirdWait, M::Destroyed)) {}

  void Execute() override {
    for (GameEntity& bird : birds_.Snapshot()) {
      if (bird.birdWork().current < bird.birdWork().total) continue;
      // Without BirdWork the bird falls out of the groups that pick targets and drop seeds. It
      // gets the component back in WakeUp.
      bird.RemoveBirdWork();
      if (bird.hasBirdSpawn()) bird.RemoveBirdSpawn();  // time away can use up its runs in mid-flight
      bird.setBirdSleep(true);
      FlyTo(bird, MetaCtx().dynamicConstants().birdSleepPosition);
      MetaEntity& tracker = *MetaCtx().birdsSleepTimerEntity();
      // Only the first tired bird starts the timer. One that arrives later joins the sleep already
      // under way and does not prolong it.
      if (tracker.birdsSleepState().value == SleepState::DEACTIVE) tracker.ReplaceBirdsSleepState(SleepState::SLEEPING);
      TutorialEvents::NextButtonClicked.SendEvent({"seed_bird_2"});
    }
  }
};

struct BirdSelectSpawnPositionSystem final : BirdSystem {
  explicit BirdSelectSpawnPositionSystem(GameContext& game)
      : BirdSystem(
            game,
            M::AllOf(M::Bird, M::BirdWork).NoneOf(M::BirdSleep, M::BirdSpawn, M::Move, M::BirdWait, M::Destroyed)) {}

  void Execute() override {
    if (!GameCtx().hasBoard()) return;
    for (GameEntity& bird : birds_.Snapshot()) {
      // Looked up for each bird, and before the tutorial: with no room for a seed there is no
      // point to fly to, so the bird goes to its waiting place.
      if (IsBoardFull()) {
        Park(bird);
      } else if (GameServices::Tutorial().IsFlowCompleted("seed_bird")) {
        // Until this flow is completed, a flight also announces itself to the tutorial, and is
        // held back while the player is occupied. A bird held back is simply looked at again next
        // frame.
        SelectPosition(bird);
      } else if (!IsPlayerOccupied()) {
        TutorialEvents::BirdSelectPos.SendEvent();
        SelectPosition(bird);
      }
    }
  }

  static void SelectPosition(GameEntity& bird) {
    FlyTo(bird, {BoardGameContextExtensions::GetRandomBoardPositionForBirdSpawn(), 0});
    // Added at take-off, but BirdSpawnSeedSystem skips birds with Move, so the hover time starts
    // to count on arrival.
    bird.AddBirdSpawn(0, ConfigManager::GetConfig(bird)->birdConfig().spawnDuration);
  }

  static void Park(GameEntity& bird) {
    constexpr int kPerRow = 5;
    constexpr Vec2 kFirstSlot{-3, 2}, kSpacing{1.5f, -2};
    const int slot = ConfigManager::GetMetaEntity(bird)->equipped().slotIndex;
    // Rows of five, filled from the left and downwards. Slot 7 is column 2 of row 1: x is -3 + 1.5
    // * 2 = 0 and y is 2 - 2 * 1 = 0.
    const Vec3 place(kFirstSlot + kSpacing * Vec2(slot % kPerRow, slot / kPerRow), 0);
    // A bird already in place must not be sent again, or it would get a new Move every frame while
    // the board stays full.
    if (bird.position().value != place) FlyTo(bird, place);
  }
};

// Turns the first child of a bird's view the way it flies.
struct BirdMoveSystem final : BirdSystem {
  explicit BirdMoveSystem(GameContext& game)
      : BirdSystem(game, M::AllOf(M::Bird, M::Move, M::View).NoneOf(M::BirdWait, M::Destroyed)) {}

  void Execute() override {
    // No component changes here, so the live group can be walked without a snapshot.
    for (GameEntity& bird : birds_) {
      Object& look = bird.view().controller->Owner().Child(0);
      // The sign from the last flip is dropped first, so that facing depends on this flight alone.
      // A target with a smaller x mirrors the view; an equal x leaves it unmirrored.
      const float size = std::abs(look.LocalScale().x);
      look.SetLocalScale(Vec3(bird.position().value.x > bird.move().targetPosition.x ? -size : size, size, size));
    }
  }
};

struct BirdSpawnSeedSystem final : BirdSystem {
  explicit BirdSpawnSeedSystem(GameContext& game)
      : BirdSystem(game, M::AllOf(M::Bird, M::BirdWork, M::BirdSpawn).NoneOf(M::BirdWait, M::Move, M::Destroyed)) {}

  void Execute() override {
    if (!GameCtx().hasBoard()) return;
    const bool wasFull = IsBoardFull();  // a bird that loses the last place within this frame still counts its run
    for (GameEntity& bird : birds_.Snapshot()) {
      const auto [hovered, duration] = bird.birdSpawn();
      // On a full board the bird rests without spending a run, and tries again after the pause.
      if (wasFull)
        Rest(bird);
      else if (hovered + Time::Delta() > duration)
        Drop(bird);
      else
        bird.ReplaceBirdSpawn(hovered + Time::Delta(), duration);
    }
  }

  static void Drop(GameEntity& bird) {
    DropSeeds(bird);
    // Counted once per drop, whether one seed fell, two, or none for lack of room.
    bird.ReplaceBirdWork(bird.birdWork().current + 1, bird.birdWork().total);
    Rest(bird);
    TutorialEvents::BirdSpawnSeed.SendEvent();
  }

  // Swapping BirdSpawn for BirdWait ends the hover. When the pause is over, the bird has neither
  // and can choose a new target.
  static void Rest(GameEntity& bird) {
    bird.RemoveBirdSpawn();
    bird.AddBirdWait(0, ConfigCtx().birdsConfig().waitAfterSpawn);
  }
};

struct BirdSleepSystem final : BirdSystem {
  explicit BirdSleepSystem(GameContext& game) : BirdSystem(game, M::AllOf(M::Bird).NoneOf(M::Destroyed)) {}

  void Execute() override {
    MetaEntity& tracker = *MetaCtx().birdsSleepTimerEntity();
    if (tracker.birdsSleepState().value != SleepState::SLEEPING) return;
    const float slept = tracker.birdsSleepTimer().value + Time::Delta();
    // Both conditions are needed to wake. Below the unlock level the timer runs on past the
    // duration, and the birds wake in the first frame after the level is reached.
    const bool mayWake = MetaCtx().playerLevel().currentLevel >= BirdExtensions::GetBirdUnlockLevel();
    if (slept >= ConfigCtx().birdsConfig().sleepDuration && mayWake) return WakeUp(tracker);
    tracker.ReplaceBirdsSleepTimer(slept);
    if (CanTeachWaking()) TutorialEvents::BirdSlept.SendEvent();
  }

  // The records too, since between two worlds there are no birds on a board.
  void WakeUp(MetaEntity& tracker) {
    // Back to DEACTIVE, so that the next tired bird can start a new sleep from zero.
    tracker.ReplaceBirdsSleepState(SleepState::DEACTIVE);
    tracker.ReplaceBirdsSleepTimer(0);
    for (MetaEntity& record : MetaCtx().GetGroup(MetaMatcher::AllOf(MetaMatcher::Bird, MetaMatcher::Equipped))) {
      record.birdStats().data.isSleeping = false;
      record.birdStats().data.numberOfRun = 0;
    }
    for (GameEntity& bird : birds_.Snapshot()) {
      bird.setBirdSleep(false);
      // Reaches birds that were still flying too, whose used runs are forgiven. The stamina is
      // read anew, so a level gained during the sleep counts from now on.
      bird.ReplaceBirdWork(0, BirdExtensions::GetStamina(bird.configId().id));
    }
  }

  bool CanTeachWaking() const {
    constexpr float kFarmBegins = -100;
    // The hint is for a player who can see it: a bird is asleep, nothing else holds the screen and
    // the camera is not over at the farm.
    return !GameServices::Tutorial().IsFlowCompleted("wake_up_bird") && !IsPlayerOccupied() &&
           std::ranges::any_of(birds_, &GameEntity::isBirdSleep) && !GameCtx().isMetaFarmState() &&
           GameCtx().cameraEntity()->position().value.x > kFarmBegins;
  }
};

struct BirdPetSystem final : CollectingInputSystem {
  using CollectingInputSystem::CollectingInputSystem;

  void Collect(const Touch& touch) override {
    constexpr float kRadius = 0.01f;
    constexpr int64_t kTicksBetweenHearts = TimeSpan::kTicksPerSecond * 3 / 2;
    GameCtx().fingerEntity()->ReplacePosition(touch.world);
    GameEntity* const bird =
        touch.Pick([](GameEntity& entity) { return entity.isBird() && !entity.isDestroyed(); }, kRadius)
            .entities.front();
    if (!bird) return;
    const int64_t now = DateTime::Now().Ticks() + DateTime::Now().UtcOffset().ticks;
    int64_t& lastTap = ConfigManager::GetMetaEntity(*bird)->birdStats().data.lastTap;
    // The heart appears at most once in 1.5 seconds. A tap after 1 second gives just the sound and
    // leaves the stored time alone, so one at 1.6 seconds shows a heart again. A stored time ahead
    // of the clock is ignored, or a clock set back would withhold hearts until it caught up.
    if (lastTap < now - kTicksBetweenHearts || lastTap > now) {
      GameServices::VFX().Play("Prefabs/VFX/BirdHeartVfx", bird->position().value);
      lastTap = now;
    }
    GameServices::EffectHandler().PlayAudio(Constants::Effects::BIRD_TAP);
  }
};

}  // namespace

// The order lets a bird go on within one frame: a pause that ends in the first system is over for
// those that follow. The check for used-up runs comes before the choice of a target, so a tired
// bird is sent home and not out again.
BirdSystems::BirdSystems(Contexts& contexts) {
  Add<BirdWaitSystem>(contexts.game());
  Add<BirdCheckSystem>(contexts.game());
  Add<BirdSelectSpawnPositionSystem>(contexts.game());
  Add<BirdMoveSystem>(contexts.game());
  Add<BirdSpawnSeedSystem>(contexts.game());
  Add<BirdSleepSystem>(contexts.game());
  Add<BirdPetSystem>(contexts);
}

}  // namespace kivo
