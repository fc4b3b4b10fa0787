// A change of world: cover the screen, save and tear down the old world, then load the new one and ask for its board.
// Each step hands over to the next with a request entity: SwitchWorld, ExitWorld, EnterWorld, LoadBoard.
#pragma once

#include "engine/object/routine.h"
#include "entities/contexts.h"

namespace kivo {

// Runs one change at a time, in the order they were asked for. A request waits while the transition screen is in other
// hands, and while the player is at the farm, whose camera and panels a new board would pull away.
class SwitchWorldSystem final : public System {
 public:
  explicit SwitchWorldSystem(Contexts& contexts);

  void Execute() override;

 private:
  void DropNeedlessRequests();
  void Cover();
  void OnCovered();
  void Arrive();

  MetaGroup requests_;
  MetaEntityRef current_;  // the request being carried out
  RoutineHandle covering_;
  bool isLeaving_ = false;
};

class ExitWorldSystem final : public ReactiveSystem<MetaEntity> {
 public:
  explicit ExitWorldSystem(Contexts& contexts) : ReactiveSystem(contexts.meta(), MetaMatcher::ExitWorld.Added()) {}

 private:
  bool Filter(MetaEntity& request) override { return request.hasExitWorld(); }
  void Execute(const MetaEntities& requests) override;
};

class EnterWorldSystem final : public ReactiveSystem<MetaEntity> {
 public:
  explicit EnterWorldSystem(Contexts& contexts) : ReactiveSystem(contexts.meta(), MetaMatcher::EnterWorld.Added()) {}

 private:
  bool Filter(MetaEntity& request) override { return request.hasEnterWorld(); }
  void Execute(const MetaEntities& requests) override;
};

// Ends with the LoadBoardSystem, so that the new board stands in the frame in which its world is entered.
struct WorldSystems : Feature {
  explicit WorldSystems(Contexts& contexts);
};

}  // namespace kivo
