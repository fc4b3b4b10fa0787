#include "board/game/game.h"

#include "board/game/system_order.h"
#include "core/log.h"
#include "frame/save/save_service.h"
#include "frame/services/app_services.h"
#include "frame/services/game_services.h"

namespace kivo {
namespace {

// These go on to the engine, whose exception log the crash reporter listens to. Later ones are plain errors.
constexpr int kExceptionsPassedOn = 4;

}  // namespace

Game::Game() = default;
Game::~Game() = default;

void Game::OnAwake() { updateSystems_ = CreateSystems(Contexts::sharedInstance()); }
void Game::OnStart() { updateSystems_->Initialize(); }

void Game::OnUpdate() {
  try {
    updateSystems_->Execute();
    updateSystems_->Cleanup();
  } catch (const std::exception& exception) {
    if (++numberOfExceptions_ <= kExceptionsPassedOn) throw;
    Log::Error("{}", exception.what());
  }
}

void Game::OnDestroy() {
  // Whatever goes wrong here, the player's progress is still saved.
  Guarded("tearing the systems down", [this] {
    updateSystems_->TearDown();
    updateSystems_->Deactivate();
    updateSystems_->Clear();
  });
  GameServices::Save().SaveAll();
  GameServices::Destroy();
  AppServices::Destroy();
}

}  // namespace kivo
