#include "meta/worlds/world_systems.h"

#include <algorithm>

#include "board/loading/load_board_system.h"
#include "frame/save/save_service.h"
#include "frame/services/app_services.h"
#include "frame/services/engine_host_service.h"
#include "frame/services/game_services.h"
#include "frame/util/dbg.h"
#include "meta/worlds/world_extensions.h"
#include "screens/modules/game_state_transition_ui.h"
#include "shop/butterflies/butterfly_event_helper.h"
#include "ui/framework/ui_base_panels.h"

namespace kivo {
namespace {

// Long enough for the old board's views and order cards to go back to their pools.
constexpr int kFramesBetweenWorlds = 5;

GameStateTransitionUI& Curtain() { return *UIManager::GetModule<GameStateTransitionUI>(); }

// Board, world and what the worlds share go in one flush: saved apart, an order could be both paid and still open.
void SaveProgress() { GameServices::Save().SaveAll(); }

void MarkDestroyed(const Matcher<GameEntity>& matcher) {
  for (GameEntity& entity : GameCtx().GetGroup(matcher).Snapshot()) entity.setDestroyed(true);
}

// The systems that follow in this frame must not add to a board that has been saved, nor pay for an order on it.
void CancelBoardRequests() {
  for (GameEntity& request : GameCtx().GetGroup(GameMatcher::GenerateOrder).Snapshot()) request.Destroy();
  for (GameEntity& order : GameCtx().GetGroup(GameMatcher::CompleteOrder).Snapshot()) order.RemoveCompleteOrder();
}

void TearDownBoard() {
  GameContext& game = GameCtx();
  CancelBoardRequests();
  MarkDestroyed(GameMatcher::AllOf(GameMatcher::Plant, GameMatcher::BoardObject));
  MarkDestroyed(GameMatcher::Order);
  MarkDestroyed(GameMatcher::Collectable);
  MarkDestroyed(GameMatcher::Bird);
  if (game.hasLevelSession()) game.RemoveLevelSession();
  MarkDestroyed(GameMatcher::Board);
  if (game.hasSpawnPlantTimer()) game.RemoveSpawnPlantTimer();
}

}  // namespace

SwitchWorldSystem::SwitchWorldSystem(Contexts& contexts)
    : requests_(contexts.meta().GetGroup(MetaMatcher::SwitchWorld)) {}

void SwitchWorldSystem::Execute() {
  if (requests_.Empty()) return;
  DropNeedlessRequests();

  // Also true again when somebody took the screen over before it was covered.
  const bool isWaiting = !requests_.Empty() && !isLeaving_ && !covering_.IsRunning();
  const bool isSettled = WorldHelper::IsWorldLoaded() && !GameCtx().isMetaFarmState();
  if (isWaiting && isSettled && !Curtain().IsShown()) Cover();
}

void SwitchWorldSystem::DropNeedlessRequests() {
  std::string previousTarget;
  for (MetaEntity& request : requests_.Snapshot()) {
    const std::string target = request.switchWorld().id;
    if (!WorldHelper::IsWorld(target)) {
      request.Destroy();
      Dbg::LogError(fmt::format("Cannot switch to '{}': there is no such world", target));
    } else if (std::exchange(previousTarget, target) == target) {
      request.Destroy();
    }
  }
}

void SwitchWorldSystem::Cover() {
  current_ = requests_.First();
  Dbg::Log("Switch World System => " + current_->switchWorld().id);
  SaveProgress();
  covering_ = Curtain().AnimateAppear([self = Ref<SwitchWorldSystem>(this)] {
    if (self) self->OnCovered();
  });
}

void SwitchWorldSystem::OnCovered() {
  isLeaving_ = true;
  MetaCtx().CreateEntity().AddExitWorld(MetaCtx().world().id);
  AppServices::EngineHost().DelayedCallByFrame(*this, kFramesBetweenWorlds, [this] { Arrive(); });
  Curtain().AnimateDisappear();
}

void SwitchWorldSystem::Arrive() {
  const std::string target = current_->switchWorld().id;
  std::exchange(current_, {})->Destroy();
  isLeaving_ = false;
  MetaCtx().CreateEntity().AddEnterWorld(target, true);

  const std::string& panelPath = WorldHelper::GetWorldConfigEntity(target).worldConfig().panelPath;
  Resources::Load<UIBasePanels>(panelPath)->LoadBasePanels(true);
}

void ExitWorldSystem::Execute(const MetaEntities& requests) {
  for (MetaEntity& request : requests) {
    Dbg::Log("Exit World System => " + request.exitWorld().id);
    request.Destroy();
    // The game ran on while the screen was being covered. Saving also copies the birds' state off the board.
    SaveProgress();
    TearDownBoard();
    WorldHelper::UnloadWorld();
  }
}

void EnterWorldSystem::Execute(const MetaEntities& requests) {
  for (MetaEntity& request : requests) {
    const auto [id, isSwitch] = request.enterWorld();
    request.Destroy();
    Dbg::Log("Enter World System => " + id);
    MetaCtx().ReplaceWorld(id);
    WorldHelper::LoadWorld(id);
    GameCtx().CreateEntity().AddLoadBoard(id, isSwitch);
    ButterflyEventHelper::CreateFirstEventIfUnlocked();
  }
}

WorldSystems::WorldSystems(Contexts& contexts) {
  Add<SwitchWorldSystem>(contexts);
  Add<ExitWorldSystem>(contexts);
  Add<EnterWorldSystem>(contexts);
  Add<LoadBoardSystem>(contexts);
}

}  // namespace kivo
