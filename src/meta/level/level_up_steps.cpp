/*
 * Queues what the player sees after a level-up: new plants, the grown land, introductions and
 * prompts. The public functions push small callbacks that capture only plain values such as ids
 * and levels; board, view and services are looked up when a callback runs. Which introductions are
 * due is the exception, as that is settled at the time of queueing.
 */
#include "meta/level/level_up_steps.h"

#include <vector>

#include "board/birds/bird_extensions.h"
#include "board/boosters/booster_extensions.h"
#include "board/field/board_extensions.h"
#include "board/field/board_view.h"
#include "engine/draw/image.h"
#include "engine/motion/animator.h"
#include "entities/contexts.h"
#include "frame/config/config_manager.h"
#include "frame/constants.h"
#include "frame/services/game_services.h"
#include "frame/view/sprite_loader.h"
#include "meta/worlds/world_extensions.h"
#include "screens/tutorial/tutorial_events.h"
#include "screens/tutorial/tutorial_service.h"
#include "services/game/analytics_handler_service.h"
#include "services/game/effect_handler_service.h"
#include "services/game/rate_handler_service.h"
#include "services/game/vfx_service.h"
#include "shop/actions/actions.h"
#include "shop/butterflies/butterfly_event_helper.h"
#include "shop/catalogue/shop_extensions.h"
#include "ui/framework/ui_target_module.h"

namespace kivo::LevelUpSteps {
namespace {

constexpr float kNewPlantPause = 0.35f;

// One lesson: the tutorial flow that tells whether it was completed, the level that unlocks it and
// the event that starts it. A booster is named only where analytics should hear of it.
struct Introduction {
  const char* flow;
  int level;
  TutorialEvent<> event;
  const char* booster = nullptr;
};

void Queue(std::function<void()> step) {
  ChapterQueue().Push<CallbackAction>([step = std::move(step)] {
    step();
    return true;
  });
}

void ShowNewPlant(const std::string& plantId) {
  Object* const stage = UIManager::GetModule<UITargetModule>()->GetTransform("new_plant_animator");
  // The stage may be gone by the time the step runs; the picture is then skipped and the queue
  // goes on.
  if (!stage) return;
  stage->Child(0).Get<Image>().SetSprite(SpriteLoader::GetSprite(ConfigManager::GetConfig(plantId)->info().image));
  // Restart, so that several plants in a row each get the animation from its beginning.
  stage->Get<Animator>().Restart("NewVeggieUnlock");
}

void ExtendLand(int fromLevel) {
  const GameEntityRef board = GameCtx().boardEntity();
  // Gives null when there is no board, when it has no view yet, or when its view is of another
  // kind.
  auto* const view = board && board->hasView() ? dynamic_cast<BoardView*>(board->view().controller.Get()) : nullptr;
  if (!view) return;
  const Vec2 size = BoardHelper::GetCurrentBoardLevel().size;
  // Puts the land back to its old size first, so that the animation has something to grow from. If
  // queued from level 4 and run at level 6, it grows from the size of 4 straight to that of 6.
  view->SetSize(BoardHelper::GetBoardLevelData(fromLevel).size);
  view->PlayAnimationManually(size);
  GameServices::VFX().Play({.path = "Prefabs/VFX/LandExtendVfx",
                            .pos = board->position().value,
                            .scale = {2.f * size + 1.f, 0},
                            .parent = {}});
  GameServices::EffectHandler().PlayAudio(Constants::Effects::AREA_GROW_LEVEL_UP);
}

void Introduce(const Introduction& introduction) {
  if (introduction.booster) {
    for (const char* state : {"visible", "ready"})
      GameServices::AnalyticsHandler().SendBoosterEvent(introduction.booster, state);
  }
  introduction.event.SendEvent();
}

// What `level` unlocks, in the order of introduction, and what is still to be introduced of it.
std::vector<Introduction> DueIntroductions(int level) {
  // The order of the rows is the order of the lessons. The row for production carries `level`
  // itself, so it matches at any level and only its completed flow can rule it out.
  const Introduction introductions[] = {
      {"seed_rain_booster", BoosterHelper::GetSeedRainUnlockLevel(), TutorialEvents::SeedRainReady, "seed_rain"},
      {"rich_plants_booster", BoosterHelper::GetRichPlantsUnlockLevel(), TutorialEvents::RichPlantsReady,
       "rich_plants"},
      {"lucky_seed_booster", BoosterHelper::GetLuckySeedUnlockLevel(), TutorialEvents::LuckySeedReady, "lucky_seed"},
      {"bird_purchase", BirdExtensions::GetBirdUnlockLevel(), TutorialEvents::BirdUnlocked},
      {"production_upgrade", level, TutorialEvents::GoldsEarned},  // any level may bring the gold for it
      {"bird_purchase", ShopExtensions::GetUnlockLevel(), TutorialEvents::ShopUnlocked},
  };
  std::vector<Introduction> due;
  if (!WorldHelper::IsDefaultWorld()) return due;
  for (const Introduction& introduction : introductions) {
    if (introduction.level == level && !GameServices::Tutorial().IsFlowCompleted(introduction.flow))
      due.push_back(introduction);
  }
  return due;
}

}  // namespace

void QueueNewPlant(const std::string& plantId) {
  Queue([plantId] { ShowNewPlant(plantId); });
  // Keeps plants apart: three of them appear 0.35 seconds after one another instead of all at
  // once.
  ChapterQueue().Push<WaitForSecondsAction>(kNewPlantPause);
}

void QueueLandExtension(int fromLevel) {
  Queue([fromLevel] { ExtendLand(fromLevel); });
}

// Each lesson becomes a step of its own, in table order.
void TutorialCheck(int level) {
  for (const Introduction& introduction : DueIntroductions(level)) Queue([introduction] { Introduce(introduction); });
}

void QueueMissedIntroductions() {
  // Sends the bare event and not Introduce, so that a booster is not reported to analytics as
  // visible and ready a second time.
  for (const Introduction& introduction : DueIntroductions(MetaCtx().playerLevel().currentLevel))
    Queue([event = introduction.event] { event.SendEvent(); });
}

void QueueButterflyCheck() { Queue(ButterflyEventHelper::CreateFirstEventIfUnlocked); }

void QueueReviewPrompt(int level) {
  Queue([level] { GameServices::RateHandler().TriggerRate(level); });
}

}  // namespace kivo::LevelUpSteps
