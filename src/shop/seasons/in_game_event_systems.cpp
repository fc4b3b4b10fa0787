/*
 * Moves seasonal events through their life: visible, started, ended and disabled. Each change goes
 * through one helper, so that the status and the analytics funnel stay in step. The clock systems
 * look at the dates about once a second and either change the status themselves or raise an end or
 * disable flag, which a separate system takes down and carries out. Ending sends the player back
 * to the default world and shows the end popup; disabling pays the rewards, clears the event's
 * world unless another event has taken it over, and saves.
 */
#include "shop/seasons/in_game_event_systems.h"

#include "engine/object/time.h"
#include "frame/config/config_manager.h"
#include "frame/constants.h"
#include "frame/save/save_service.h"
#include "frame/services/app_services.h"
#include "frame/services/engine_host_service.h"
#include "frame/services/game_services.h"
#include "frame/util/dbg.h"
#include "meta/level/player_level_extensions.h"
#include "meta/worlds/world_extensions.h"
#include "screens/popups/properties/event_end_popup_properties.h"
#include "screens/popups/ui_helper.h"
#include "screens/popups/ui_views.h"
#include "screens/tutorial/tutorial_events.h"
#include "screens/tutorial/tutorial_service.h"
#include "services/game/analytics_handler_service.h"
#include "shop/seasons/in_game_event_helper.h"
#include "ui/framework/ui_control_module.h"

namespace kivo {
namespace {

using namespace InGameEventHelper;
using M = MetaMatcher;
using Status = InGameEventStatus;

void MoveOn(MetaEntity& event, Status status, const std::string& funnelStep) {
  event.ReplaceInGameEventStatus(status);
  SendFunnelStep(event, funnelStep);
}

FunctionData PayOut(const MetaEntity& event) {
  const std::string& id = event.uniqueId().id;
  const EventMetricsData& metrics = event.eventMetrics().data;
  FunctionData paid;
  paid.source = "in_game_event";
  paid.item = id;
  // Level 4 has completed three levels and pays steps 0 to 2. Levels 0 and 1 pay nothing. An extra
  // reward that was bought is included, because buying it raised the level.
  const int steps = std::min(metrics.playerLevel - 1, static_cast<int>(GetConfig(id).rewardFunctions.size()));
  for (int step = 0; step < steps; ++step) RunReward(event, step, paid);
  GameServices::AnalyticsHandler().SendEventRewardEvent(id, metrics.playerLevel, metrics.isFinalRewardUpgraded,
                                                        AnalyticsHandlerService::GetRewardJson(paid));
  return paid;
}

void ForgetWorld(const std::string& worldId) {
  GameServices::Save().Remove(SaveService::BoardKey(worldId));
  GameServices::Save().Remove(SaveService::WorldKey(worldId));
}

void ClearWorld(const std::string& worldId) {
  ForgetWorld(worldId);
  // The world's plants are taken out of the live warehouse as well, with one notification after
  // the last of them.
  for (const std::string& plant : WorldHelper::GetWorldConfigEntity(worldId).worldConfig().plants)
    MetaCtx().warehouse().plants.Erase(plant);
  MetaCtx().warehouseEntity()->NotifyWarehouseChanged();
}

}  // namespace

// Listens for new triggers as well as for level changes, so that a trigger whose level has already
// been reached need not wait for the next level.
LevelCompletedEventTriggerSystem::LevelCompletedEventTriggerSystem(Contexts& contexts)
    : ReactiveSystem(contexts.meta(), {M::PlayerLevel.Added(), M::LevelCompletedEventTrigger.Added()}),
      locked_(contexts.meta().GetGroup(M::LevelCompletedEventTrigger)) {}

void LevelCompletedEventTriggerSystem::Unlock() {
  // A snapshot, because removing the component takes the event out of the group being walked.
  for (MetaEntity& event : locked_.Snapshot()) {
    const auto& [level, worldId] = event.levelCompletedEventTrigger();
    if (MetaCtx().playerLevel().currentLevel >= level && MetaCtx().world().id == worldId)
      event.RemoveLevelCompletedEventTrigger();
  }
}

void InGameEventClockSystem::Execute() {
  timer_ += Time::Delta();
  if (timer_ < 1) return;
  // Starts again from zero instead of carrying the remainder over, so ticks are at least a second
  // apart.
  timer_ = 0;
  for (MetaEntity& event : events_.Snapshot()) {
    if (event.inGameEventStatus().value == status_) Tick(event, DateTime::UtcNow());
  }
}

void EnableInGameEventSystem::Tick(MetaEntity& event, DateTime now) {
  EventMetricsData& metrics = event.eventMetrics().data;
  // The flag makes this a one-time step for a record. Fresh metrics, such as those that
  // TeaseXmasEvent() sets, allow it again.
  if (metrics.isEventEnabled || now >= metrics.expireDate) return;
  // An event that has already begun gets through too, as the difference is then negative: with a
  // reminder of 100, a start 101 seconds ahead is too early, while 100 and -5 both pass.
  if ((metrics.startDate - now).TotalSeconds() > GetConfig(event.uniqueId().id).remindDuration) return;
  metrics.isEventEnabled = true;
  MoveOn(event, Status::NotStarted, "visible");
}

void StartInGameEventSystem::Tick(MetaEntity& event, DateTime now) {
  const EventMetricsData& metrics = event.eventMetrics().data;
  // The whole window can pass while the game is closed. Such an event goes straight to being
  // disabled and never starts.
  if (now >= metrics.expireDate)
    event.setDisableInGameEvent(true);
  else if (now >= metrics.startDate)
    Start(event);
  else
    Tease(event.uniqueId().id);
}

// A world that an earlier event left uncollected still holds that event's progress, which this one must not inherit.
void StartInGameEventSystem::Start(MetaEntity& event) {
  const std::string& worldId = GetConfig(event.uniqueId().id).worldId;
  // Records are left alone if they belong to the default world or to another running event, and
  // also while the player is in that world or a switch is under way.
  const bool isShared = worldId == Constants::World::DEFAULT_WORLD || IsWorldTakenOver(event);
  const bool isInUse = MetaCtx().world().id == worldId || !worldSwitches_.Empty();
  if (!isShared && !isInUse) ForgetWorld(worldId);
  MoveOn(event, Status::Started, "started");
}

void StartInGameEventSystem::Tease(const std::string& eventId) {
  const TutorialService& tutorial = GameServices::Tutorial();
  if (tutorial.IsFlowCompleted(GetConfig(eventId).tutorialId)) return;
  if (UIManager::GetModule<UIControlModule>()->PopupLayer().HasActivePopup()) return;
  Dbg::Log(tutorial.CurrentFlowId());
  // The first tick with nothing in the way only sets hasWaited_, and the teaser goes out on a
  // later one. That gives a popup or another tutorial a chance to come first.
  if (!tutorial.IsTutorialActive() && std::exchange(hasWaited_, true)) TutorialEvents::EventTeased.SendEvent({eventId});
}

void CheckInGameEventSystem::Tick(MetaEntity& event, DateTime now) {
  RecordProgress(event);
  // Only raises the request; EndInGameEventSystem carries out the change of status and the trip
  // home.
  if (now > event.eventMetrics().data.expireDate) event.setEndInGameEvent(true);
}

EndInGameEventSystem::EndInGameEventSystem(Contexts& contexts)
    : requests_(contexts.meta().GetGroup(M::AllOf(M::InGameEvent, M::EndInGameEvent))) {}

void EndInGameEventSystem::Execute() {
  if (requests_.Empty()) return;
  for (MetaEntity& event : requests_.Snapshot()) {
    event.setEndInGameEvent(false);
    // Has to come before the world change below, after which IsBeingPlayed() would be false and
    // the last progress would be lost.
    RecordProgress(event);
    MoveOn(event, Status::Ended, "ended");
    const bool isAway = !WorldHelper::IsDefaultWorld();
    // An entry that is still on its way would otherwise leave the player in a world that has closed.
    if (isAway || !MetaCtx().GetGroup(M::SwitchWorld).Empty()) WorldHelper::EnterWorld(Constants::World::DEFAULT_WORLD);
    // The longer delay leaves room for the trip home before the popup opens. The id is copied
    // because the callback can run after this loop has ended.
    AppServices::EngineHost().DelayedCall(*this, isAway ? 1 : 0, [id = event.uniqueId().id] {
      UIViews::EventEnd.Show([&](EventEndPopupPopupProperties& properties) { properties.eventId = id; });
    });
  }
}

DisableInGameEventSystem::DisableInGameEventSystem(Contexts& contexts)
    : requests_(contexts.meta().GetGroup(M::AllOf(M::InGameEvent, M::DisableInGameEvent))),
      worldSwitches_(contexts.meta().GetGroup(M::AnyOf(M::SwitchWorld, M::EnterWorld))) {}

void DisableInGameEventSystem::Execute() {
  // Leaving a world saves it, which would bring back the records that are deleted here.
  if (requests_.Empty() || !worldSwitches_.Empty()) return;
  for (MetaEntity& event : requests_.Snapshot()) {
    event.setDisableInGameEvent(false);
    // Keeps a repeated request from paying the rewards twice.
    if (event.inGameEventStatus().value == Status::Disabled) continue;
    MoveOn(event, Status::Disabled, "disabled");
    // Status, pay-out and cleared world are all settled before SaveAll(), so that one save covers
    // them together.
    const FunctionData paid = PayOut(event);
    const ConfigEntity& config = *ConfigManager::GetConfig(event.uniqueId().id);
    if (!IsWorldTakenOver(event)) ClearWorld(config.inGameEventConfig().worldId);
    GameServices::Save().SaveAll();
    UIHelper::ShowRewardPopup({paid}, {}, config.info().name);
  }
}

void InGameEventLevelUpSystem::Execute(const MetaEntities&) {
  for (MetaEntity& event : MetaCtx().GetGroup(M::InGameEvent)) {
    if (!IsBeingPlayed(event) || !PlayerLevelHelper::IsLevelMaxed()) continue;
    EventMetricsData& metrics = event.eventMetrics().data;
    // Completing the top level closes the window at once. The start moves back by the configured
    // duration so that the window keeps its length: with a duration of 1000 it becomes 1000
    // seconds ago.
    metrics.expireDate = DateTime::UtcNow();
    metrics.startDate = metrics.expireDate.AddSeconds(-GetConfig(event.uniqueId().id).duration);
  }
}

InGameEventSystems::InGameEventSystems(Contexts& contexts) {
  // Systems that raise a request are added before the one that takes it: StartInGameEventSystem
  // before DisableInGameEventSystem, and CheckInGameEventSystem before EndInGameEventSystem.
  Add<LevelCompletedEventTriggerSystem>(contexts);
  Add<EnableInGameEventSystem>(contexts);
  Add<StartInGameEventSystem>(contexts);
  Add<CheckInGameEventSystem>(contexts);
  Add<EndInGameEventSystem>(contexts);
  Add<DisableInGameEventSystem>(contexts);
}

}  // namespace kivo
