/*
 * Resolves the argument to one bird id, adds the pieces to the player's record unless the run is a
 * sandbox, and tallies them in the script's data.
 */
#include "board/birds/add_bird_function.h"

#include "board/birds/bird_extensions.h"
#include "frame/config/config_manager.h"

namespace kivo {

void AddBirdKivoScriptFuntion::Describe(Class<AddBirdKivoScriptFuntion>& c) {
  c.Field("bird", &AddBirdKivoScriptFuntion::bird);
  c.Field("amount", &AddBirdKivoScriptFuntion::amount);
}

Value AddBirdKivoScriptFuntion::Execute(FunctionData* data) const {
  const std::string named = bird.GetValue(data);
  const int pieces = amount.GetValue(data);
  // A configured id wins; any other text is taken as a rarity to draw from.
  const std::string id = ConfigManager::HasConfig(named) ? named : BirdExtensions::GetRandomBirdWithRarity(named);
  if (id.empty()) throw Error("There is no bird to give for '{}'", named);
  if (!data || !data->isSandbox) BirdExtensions::AddBirdPiece(id, pieces);
  // Tallied in a sandbox too, where the record stays untouched.
  if (data) data->Birds()[id] += pieces;
  return Value::Pair{id, amount};
}

}  // namespace kivo
