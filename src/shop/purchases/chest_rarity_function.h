// Draws the rarity of what a chest holds. The row k of an `ItemChestConfig` has the odds of every k-th purchase of the
// product, and the row -1 those of all others. It has no script name, so no data file can call it yet.
#pragma once

#include "core/class.h"
#include "frame/script/kivo_script_property.h"

namespace kivo {

struct GetBirdChestRarityKSF final : AbstractKivoScriptFunction {
  static constexpr std::string_view kDefinitionKey = "chest_definition";  // in the run's return data

  static void Describe(Class<GetBirdChestRarityKSF>& c) { c.Field("definition", &GetBirdChestRarityKSF::definition); }
  Value Execute(FunctionData* data) const override;

  KivoScriptProperty<std::string> definition;
};

}  // namespace kivo
