// The script functions that serve any script: "Print", "RandomNumber" and "WeightedRandom".
#pragma once

#include "core/class.h"
#include "frame/script/kivo_script_property.h"

namespace kivo {

// Logs `text`, and gives the argument as it was written, not what it came to.
class PrintKivoScriptFunction final : public AbstractKivoScriptFunction {
 public:
  static void Describe(Class<PrintKivoScriptFunction>& c);
  Value Execute(FunctionData* data) const override;

 private:
  KivoScriptProperty<std::string> text_;
};

// A float from `min` to `max`, both included.
class RandomNumberKivoScriptFunction final : public AbstractKivoScriptFunction {
 public:
  static void Describe(Class<RandomNumberKivoScriptFunction>& c);
  Value Execute(FunctionData* data) const override;
  std::vector<Value> GetAllPossibleResults() const override;

 private:
  KivoScriptProperty<float> min_;
  KivoScriptProperty<float> max_;
};

// One of the names in `elements`, by weight.
class WeightedRandomKivoScriptFunction final : public AbstractKivoScriptFunction {
 public:
  static void Describe(Class<WeightedRandomKivoScriptFunction>& c);
  Value Execute(FunctionData* data) const override;
  std::vector<Value> GetAllPossibleResults() const override;

 private:
  const OrderedMap<std::string, float>& Elements() const;

  std::optional<OrderedMap<std::string, float>> elements_;
};

}  // namespace kivo
