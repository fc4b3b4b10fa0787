// The script function "AddBird": `amount` pieces of `bird`, which is a bird's id or a rarity to draw one from.
#pragma once

#include "core/class.h"
#include "frame/script/kivo_script_property.h"

namespace kivo {

class AddBirdKivoScriptFuntion final : public AbstractKivoScriptFunction {
 public:
  static void Describe(Class<AddBirdKivoScriptFuntion>& c);

  // Gives a pair of the bird's id and the `amount` argument as it was written.
  Value Execute(FunctionData* data) const override;

  KivoScriptProperty<std::string> bird;
  KivoScriptProperty<int> amount;
};

}  // namespace kivo
