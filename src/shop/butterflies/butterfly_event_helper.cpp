/*
 * Keeps the life of the butterfly event in the meta context: whether it is unlocked, what its
 * level asks for, and how one event gives way to the next. Every new event comes from
 * CreateButterflyEvent, which first removes the old one and carries its index on. The queries
 * about level and pieces need a running event, and those about its config need a world that names
 * one.
 */
#include "shop/butterflies/butterfly_event_helper.h"

#include "entities/contexts.h"
#include "frame/config/config_manager.h"
#include "frame/services/app_services.h"
#include "frame/services/game_services.h"
#include "meta/worlds/world_extensions.h"
#include "screens/tutorial/tutorial_events.h"
#include "services/app/analytics/analytics.h"
#include "services/game/analytics_handler_service.h"

namespace kivo::ButterflyEventHelper {
namespace {

MetaEntity& Event() {
  if (!MetaCtx().hasButterflyEvent()) throw Error("No butterfly event is running");
  return *MetaCtx().butterflyEventEntity();
}

// With the prefab path "Moth" and code 2 this is "Moth2", which both the board prefab and the
// flying one end in.
std::string DesignName() { return GetCurrentEventConfig().prefab().path + std::to_string(GetCurrentButterflyCode()); }

// Gives the index of the event that was running, or 0.
int RemoveEvent() {
  // The 0 gives the very first event the index 1.
  if (!MetaCtx().hasButterflyEvent()) return 0;
  GameServices::AnalyticsHandler().SendButterflyEvent("reset");
  const int index = Event().butterflyEventStats().data.eventIndex;
  const auto onBoard = GameMatcher::AllOf(GameMatcher::Butterfly, GameMatcher::Collectable);
  // The butterflies are only flagged here; a flagged one can no longer be caught.
  for (GameEntity& butterfly : GameCtx().GetGroup(onBoard).Snapshot()) butterfly.setDestroyed(true);
  Event().Destroy();
  return index;
}

}  // namespace

bool WorldHasEvents() { return !WorldHelper::GetCurrentWorldConfigEntity().worldConfig().eventId.empty(); }

ConfigEntity& GetCurrentEventConfig() {
  return *ConfigManager::GetConfig(WorldHelper::GetCurrentWorldConfigEntity().worldConfig().eventId);
}

int GetEventUnlockLevel() {
  return WorldHelper::IsDefaultWorld() ? GetCurrentEventConfig().butterflyEventConfig().unlockLevel : 1;
}

// WorldHasEvents comes first, since the unlock level of the default world is read from the event's
// config.
bool IsUnlocked() { return WorldHasEvents() && MetaCtx().playerLevel().currentLevel >= GetEventUnlockLevel(); }

int GetRequiredPieces() {
  const std::vector<int>& required = GetCurrentEventConfig().butterflyEventConfig().requiredButterflies;
  // Levels past the end of the list stay on its last row: with five entries, level 9 reads row 4.
  const int row = std::min(std::max(Event().level().value, 0), static_cast<int>(required.size()) - 1);
  // A level that asked for nothing would be paid without end.
  return std::max(At(required, row, "requiredButterflies"), 1);
}

int GetCurrentButterflyCode() {
  if (!MetaCtx().hasButterflyEvent()) return 1;
  // At least 1, or the remainder below would divide by zero.
  const int designs = std::max(GetCurrentEventConfig().butterflyEventConfig().totalEventCount, 1);
  // With 3 designs, the indices 1, 2, 3, 4 give the codes 1, 2, 3, 1.
  return (Event().butterflyEventStats().data.eventIndex - 1) % designs + 1;
}

std::string GetPrefabPath() { return "Prefabs/Collectables/" + DesignName(); }
std::string GetFlyingObjectPath() { return "Prefabs/UI/FlyingObjects/" + DesignName(); }

void CreateButterflyEvent() {
  ButterflyEventStatsData stats;
  stats.startTime = DateTime::Now();
  stats.eventIndex = RemoveEvent() + 1;
  stats.eventSessionIndex = AppServices::Analytics().GetSessionIndex();

  MetaEntity& event = MetaCtx().CreateEntity();
  event.AddLevel(1);
  event.AddPiece(0);
  event.AddButterflyEvent(0, ButterflyEventState::ACTIVE);
  event.AddButterflyEventStats(std::move(stats));
  event.AddUniqueId("butterfly_event_data");
  // Comes after the components are added, because SetNewEventReward finds the stats through the
  // context and counts each line there.
  for (int i = 0; i < kRewardsAhead; ++i)
    event.butterflyEventStats().data.rewardScriptFunctions.push_back(SetNewEventReward());
  GameServices::AnalyticsHandler().SendButterflyEvent("start");
}

void CreateFirstEventIfUnlocked() {
  if (WorldHelper::IsWorldLoaded() && !MetaCtx().hasButterflyEvent() && IsUnlocked()) CreateButterflyEvent();
}

void SyncEvent() {
  if (!MetaCtx().hasButterflyEvent() || MetaCtx().butterflyEvent().state != ButterflyEventState::ENDED) return;
  // An event created in session 4 gives way here from session 5 on, not while session 4 lasts.
  if (Event().butterflyEventStats().data.eventSessionIndex >= AppServices::Analytics().GetSessionIndex()) return;
  GameServices::AnalyticsHandler().SendButterflyEvent("end");
  StartNextEvent();
}

void StartNextEvent() {
  CreateButterflyEvent();
  TutorialEvents::NewEventStarted.SendEvent();
}

void EndButterflyEvent() { CreateButterflyEvent(); }

// Adds a whole level's worth to what is there: 3 pieces of 10 become 13, so the level is paid and
// 3 remain.
void CollectNextReward() { Event().ReplacePiece(Event().piece().value + GetRequiredPieces()); }

}  // namespace kivo::ButterflyEventHelper
