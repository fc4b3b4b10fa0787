// The script functions that grant rewards. Each reports what it gave in the run's return data; in a sandbox it only
// reports.
#pragma once

#include "core/class.h"
#include "frame/script/kivo_script_property.h"

namespace kivo {

struct AddCurrencyKivoScriptFunction final : AbstractKivoScriptFunction {
  static void Describe(Class<AddCurrencyKivoScriptFunction>& c);
  Value Execute(FunctionData* data) const override;

  KivoScriptProperty<std::string> currency;
  KivoScriptProperty<double> amount;
};

struct AddInfiniteCurrencyInfiniteKivoScriptFunction final : AbstractKivoScriptFunction {
  static void Describe(Class<AddInfiniteCurrencyInfiniteKivoScriptFunction>& c);
  Value Execute(FunctionData* data) const override;

  KivoScriptProperty<std::string> currency;
  KivoScriptProperty<float> time;
};

// An amount that keeps pace with the player: a multiple of an upgrade price of the plant unlocked at their level.
struct AddShopCurrencyKivoScriptFunction : AbstractKivoScriptFunction {
  static void Describe(Class<AddShopCurrencyKivoScriptFunction>& c);
  Value Execute(FunctionData* data) const final;
  virtual int ReferenceLevel() const;

  KivoScriptProperty<std::string> currency;
  KivoScriptProperty<int> upgradeIndex;
  KivoScriptProperty<float> baseModifier;
  KivoScriptProperty<float> packModifier;
};

struct AddDefaultWorldCurrencyKSF final : AddShopCurrencyKivoScriptFunction {
  int ReferenceLevel() const override;
};

struct AddPermanentDoubleTapKivoScriptFunction final : AbstractKivoScriptFunction {
  Value Execute(FunctionData* data) const override;
};

struct AddPermanentSeedSpawnDecreaseKSF final : AbstractKivoScriptFunction {
  Value Execute(FunctionData* data) const override;
};

// Starts a booster for `duration` seconds, or makes a running one last that much longer.
struct AddTemporaryBoosterFunction : AbstractKivoScriptFunction {
  static void Describe(Class<AddTemporaryBoosterFunction>& c);

  KivoScriptProperty<float> duration;
};

struct AddTemporaryDoubleSeedKivoScriptFunction final : AddTemporaryBoosterFunction {
  Value Execute(FunctionData* data) const override;
};

struct AddTemporaryLuckySeedKivoScriptFunction final : AddTemporaryBoosterFunction {
  Value Execute(FunctionData* data) const override;
};

// Opens "purchase_amount" boxes and queues their presentation. What is inside is not reported to the caller's run.
struct AddBoxKivoScriptFuntion final : AbstractKivoScriptFunction {
  static void Describe(Class<AddBoxKivoScriptFuntion>& c);
  Value Execute(FunctionData* data) const override;

  KivoScriptProperty<std::string> box;
};

}  // namespace kivo
