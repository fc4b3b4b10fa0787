/*
 * Moves the boosters' timers on by the time of each frame, and during seed rain also puts new
 * plants on the board.
 */
#include "board/boosters/booster_systems.h"

#include "board/field/board_extensions.h"
#include "board/plants/plant_extensions.h"
#include "engine/object/random.h"
#include "engine/object/time.h"

namespace kivo {

void BoosterTimerSystem::Execute() { booster_.Advance(Time::Delta()); }

void SeedRainSystem::Execute() {
  if (!GameCtx().hasBoard() || !GameCtx().hasLevelSession()) return;
  constexpr TimedBooster rain(BoosterType::SeedRain);
  // Read before Advance, so the frame in which the rain runs out still counts as rain.
  const bool wasRaining = rain.Phase().state == BoosterState::ACTIVE;
  rain.Advance(Time::Delta());
  if (!wasRaining) return;

  seedTimer_ += Time::Delta();
  const int rate = ConfigCtx().seedRainConfig().seedPerSecond;
  // At a rate of 4 a plant is due after more than 0.25 seconds. The timer runs on while the board
  // is full, so the next one comes as soon as there is room.
  if (rate > 0 && seedTimer_ > 1.f / static_cast<float>(rate) && !BoardGameContextExtensions::IsBoardFull()) {
    GeneratePlant(BoardGameContextExtensions::GetRandomBoardPosition());
    seedTimer_ = 0;
  }
}

void SeedRainSystem::GeneratePlant(Vec2 position) {
  std::string id = PlantExtensions::GetRandomPlant();
  // A chance of 0.3 replaces about three in ten of the random plants with one chosen for the
  // orders.
  if (EngineRandom().Value() < PlantExtensions::GetOrderFocusChance()) id = PlantExtensions::GetOrderFocusedPlant();
  PlantExtensions::CreatePlant(id, position).setNewPlant(true);
}

}  // namespace kivo
