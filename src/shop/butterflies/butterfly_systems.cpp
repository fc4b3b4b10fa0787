/*
 * Carries the butterfly event through play. A touch catches butterflies and sends each off as a
 * flying object, and a piece is added only when that object arrives. The change in pieces wakes
 * the level-up system, which pays every level they cover and draws new rewards. Meanwhile the
 * timer counts the event down to its end and starts the next, and a last system prompts the lesson
 * on catching until it has been completed.
 */
#include "shop/butterflies/butterfly_systems.h"

#include "board/field/board_extensions.h"
#include "engine/object/time.h"
#include "frame/constants.h"
#include "frame/services/app_services.h"
#include "frame/services/engine_host_service.h"
#include "frame/services/game_services.h"
#include "screens/tutorial/tutorial_events.h"
#include "screens/tutorial/tutorial_service.h"
#include "services/game/analytics_handler_service.h"
#include "services/game/effect_handler_service.h"
#include "shop/butterflies/butterfly_event_helper.h"
#include "shop/rewards/reward_helper.h"
#include "ui/flying/flying_object_helper.h"
#include "ui/framework/ui_camera_module.h"
#include "ui/framework/ui_control_module.h"
#include "ui/framework/ui_target_module.h"

namespace kivo {
namespace {

using namespace ButterflyEventHelper;

bool IsCatchingTaught() { return GameServices::Tutorial().IsFlowCompleted("event_collect"); }

// A caught butterfly is only flagged as destroyed, so it may still turn up in a search.
bool IsCatchable(GameEntity& entity) { return entity.isButterfly() && entity.isCollectable() && !entity.isDestroyed(); }

void Catch(GameEntity& butterfly) {
  TutorialEvents::EventItemCollected.SendEvent();
  butterfly.setDestroyed(true);
  GameServices::EffectHandler().PlayAudio(Constants::Effects::PICK_UP_GOLD);

  const auto flight = std::make_shared<FlyingObjectData>();
  flight->assetPath = GetFlyingObjectPath();
  flight->startViewportPosition =
      UIManager::GetModule<UICameraModule>()->Camera().WorldToViewportPoint(butterfly.position().value);
  flight->targetId = "butterfly_event_icon";
  flight->layer = FlyingLayers::kUnderPopups;
  // The flight may outlast its event. It holds on to the event that was running at the catch, so a
  // butterfly that lands after that event is gone adds nothing to the next one.
  flight->onReached = [event = MetaEntityRef(MetaCtx().butterflyEventEntity())] {
    if (event && event->hasPiece()) event->ReplacePiece(event->piece().value + 1);
  };
  FlyingObjectHelper::Launch(flight);
}

void Present(FunctionData& paid) {
  // Without that target on screen the rewards fly from the middle of the viewport.
  const Object* const origin = UIManager::GetModule<UITargetModule>()->GetTransform("EventReward");
  const Vec2 from = origin ? FlyingObjectHelper::ViewportPointOf(*origin) : Vec2(0.5f);
  for (const auto& [id, amount] : paid.Currencies()) {
    FlyingObjectHelper::CreateCurrencyFlyingObjects(from, id, static_cast<float>(amount), FlyingLayers::kUnderPopups);
  }
  for (const std::string& id : paid.Birds().Keys())
    FlyingObjectHelper::CreateBirdFlyingObjects(from, id, FlyingLayers::kUnderPopups);
  GameServices::EffectHandler().PlayAudio(Constants::Effects::COIN_PURCHASED);
  RewardHelper::CheckBirdsAfterReward(paid.Birds());
}

// Runs the level's stored line for real, as isSandbox is not set, and returns what it gave so that
// Present can show it. For level 3 the source reads "butterfly_event3".
FunctionData Pay(int level) {
  TutorialEvents::EventRewardCollected.SendEvent();
  GameServices::AnalyticsHandler().SendButterflyEvent("collect");
  FunctionData paid;
  paid.source = fmt::format("butterfly_event{}", level);
  GetEventRewardFunction(level)->Execute(&paid);
  // The session's count needs a running level session; the player's overall count goes up either
  // way.
  if (GameCtx().hasLevelSession()) ++GameCtx().levelSession().metrics.completedButterflyChallenges;
  ++MetaCtx().stats().data.completedButterflyChanges;
  return paid;
}

// The showing comes last, so that nothing that goes wrong in it can have the level paid twice.
void CompleteLevel(MetaEntity& event) {
  // Read before the level goes up, because GetRequiredPieces looks at the event's present level
  // and the price to take off is that of the level being paid.
  const int required = GetRequiredPieces();
  // Has to come before the new line is drawn: the draw raises the count that the index of the
  // level's line is worked out from.
  FunctionData paid = Pay(event.level().value);
  std::vector<std::string>& lines = event.butterflyEventStats().data.rewardScriptFunctions;
  lines.push_back(SetNewEventReward());
  // The paid line is the oldest, at the front. One line in and one out keeps the list at its
  // length, and level and count rise together: level 4 after 6 draws and level 5 after 7 both read
  // index 0.
  lines.erase(lines.begin());
  event.ReplaceLevel(event.level().value + 1);
  // Pieces beyond the price carry over, so 12 against a price of 10 leave 2 for the next level.
  event.ReplacePiece(event.piece().value - required);
  Present(paid);
}

}  // namespace

void CollectButterflySystem::Collect(const Touch& touch) {
  GameCtx().fingerEntity()->ReplacePosition(touch.world);
  // The lesson's own overlay lies over the butterfly that it points at.
  const InputExtensions::Picked picked =
      IsCatchingTaught() ? touch.Pick(IsCatchable)
                         : InputExtensions::GetObjects(touch.world, IsCatchable, ConfigCtx().inputConfig().touchRadius);
  for (GameEntity* butterfly : picked) {
    // Tested again because the list was made before the first catch, and Catch sends a tutorial
    // event whose listeners may have destroyed others in it.
    if (!butterfly->isDestroyed()) Catch(*butterfly);
  }
}

void CollectButterflySystem::SpawnButterfly(int amount) {
  constexpr int kMost = 1000;
  if (!GameCtx().hasBoard()) throw Error("There is no board to put butterflies on");
  // A request for 5000 makes 1000 butterflies, and one for zero or less makes none.
  for (int left = std::min(amount, kMost); left > 0; --left) {
    BoardHelper::GenerateButterfly({BoardGameContextExtensions::GetRandomBoardPosition(), 0});
  }
}

ButterflyLevelUpSystem::ButterflyLevelUpSystem(Contexts& contexts)
    : ReactiveSystem(contexts.meta(), MetaMatcher::AllOf(MetaMatcher::ButterflyEvent, MetaMatcher::Piece).Added()) {}

void ButterflyLevelUpSystem::Execute(const MetaEntities& events) {
  // One change may cover several levels. With 25 pieces and prices of 10 and then 12, two levels
  // are paid and 3 pieces stay, if the third costs more than that.
  for (MetaEntity& event : events) {
    while (event.piece().value >= GetRequiredPieces()) CompleteLevel(event);
  }
}

void ButterflyEventTimerSystem::Initialize() {
  // Tried once, two frames on. It does nothing if by then the world is not loaded, an event exists
  // already or the player's level is too low.
  AppServices::EngineHost().DelayedCallByFrame(*this, 2, CreateFirstEventIfUnlocked);
}

void ButterflyEventTimerSystem::Execute() {
  MetaContext& meta = MetaCtx();
  if (!meta.hasButterflyEvent()) return;
  const auto [before, state] = meta.butterflyEvent();
  // An event that has ended already is not timed any further; SyncEvent deals with one of those.
  if (state != ButterflyEventState::ACTIVE && state != ButterflyEventState::COMPLETED) return;
  const float timer = before + Time::Delta();
  // Strictly greater, so an event with a duration of 60 is still running when the timer stands at
  // exactly 60.
  const bool isOver = timer > GetCurrentEventConfig().butterflyEventConfig().duration;
  // Stored even when time is up, so the event already reads as ENDED while StartNextEvent reports
  // and removes it.
  meta.ReplaceButterflyEvent(timer, isOver ? ButterflyEventState::ENDED : state);
  if (!isOver) return;
  // Nearly every event ends here rather than in SyncEvent, so the lesson about a new one would otherwise never come.
  StartNextEvent();
}

void ButterflyEventTutorialCheckSystem::Execute() {
  // The event below goes out again on every run until the lesson is completed, a tutorial is
  // active, a popup is open or no butterflies are left, so its listeners must bear repeats.
  if (butterflies_.Empty() || IsCatchingTaught() || GameServices::Tutorial().IsTutorialActive()) return;
  if (!UIManager::GetModule<UIControlModule>()->PopupLayer().HasActivePopup())
    TutorialEvents::EventItemSpawned.SendEvent();
}

}  // namespace kivo
