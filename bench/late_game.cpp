#include "late_game.h"

#include "board/field/board_extensions.h"
#include "board/plants/plant_extensions.h"
#include "engine/draw/draw_queue.h"
#include "engine/object/screen.h"
#include "entities/contexts.h"

namespace kivo {

void FillBoard() {
  using namespace BoardGameContextExtensions;
  while (!IsBoardFull()) PlantExtensions::CreatePlant(PlantExtensions::GetRandomPlant(), GetRandomBoardPosition());
}

std::unique_ptr<Driver> StartLateGame(int boardFactor) {
  // During the winter fair, at the window's first size.
  auto game = std::make_unique<Driver>(DriverOptions{.now = DateTime::FromCivil({2026, 12, 20, 9})});
  game->Start();
  for (const char* line : {"player_level 30", "add_currency gold 5000000", "add_currency diamond 5000",
                           "add_currency star 500", "unlock_all_birds", "maximize_all_birds"})
    game->Console(line);
  game->Restart();
  GameCtx().ReplaceBoardLimit(GameCtx().boardLimit().amount * boardFactor);
  FillBoard();
  game->Wait(5);  // for the plants to come up and the birds to fly in
  FillBoard();
  game->Wait(1);
  return game;
}

const DrawList& DrawScreen(DrawQueue& queue) {
  const DrawList& list = queue.ListScreen(Singleton<Screen>().Size());
  queue.Uploads().clear();
  return list;
}

}  // namespace kivo
