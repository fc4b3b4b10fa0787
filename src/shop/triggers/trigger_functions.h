// The script functions that say when a product or an event unlocks. Each makes a meta entity that carries the trigger,
// in a sandboxed run too, and returns it as a MetaEntityRef.
#pragma once

#include "core/class.h"
#include "frame/script/kivo_script_property.h"

namespace kivo {

// The arguments that all but the camp's trigger share.
class LevelTriggerKSF : public AbstractKivoScriptFunction {
 public:
  static void Describe(Class<LevelTriggerKSF>& c);
  const KivoScriptProperty<std::string>& WorldId() const { return worldId_; }

 protected:
  KivoScriptProperty<int> level_;
  KivoScriptProperty<std::string> worldId_;
};

class OnLevelCompletedShopTriggerKSF final : public LevelTriggerKSF {
 public:
  Value Execute(FunctionData* data) const override;
};

class OnLevelCompletedEventTriggerKSF final : public LevelTriggerKSF {
 public:
  Value Execute(FunctionData* data) const override;
};

// The plot belongs to no world, so `worldId` is not read.
class OnPlotUnlockedShopTriggerKSF final : public LevelTriggerKSF {
 public:
  Value Execute(FunctionData* data) const override;
};

class OnCampUnlockedShopTriggerKSF final : public AbstractKivoScriptFunction {
 public:
  static void Describe(Class<OnCampUnlockedShopTriggerKSF>& c);
  Value Execute(FunctionData* data) const override;

 private:
  KivoScriptProperty<int> campLevel_;
};

}  // namespace kivo
