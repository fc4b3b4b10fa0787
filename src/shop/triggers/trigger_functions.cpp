/*
 * Evaluates each script function's arguments against the data of the call and passes them to
 * NewTrigger, which puts one trigger component on a fresh meta entity and returns the reference as
 * the script's value.
 */
#include "shop/triggers/trigger_functions.h"

#include "entities/contexts.h"

namespace kivo {
namespace {

// `add` points to one of MetaEntity's Add members, and the fields must follow that member's
// parameter order.
Value NewTrigger(auto add, const auto&... fields) {
  MetaEntityRef entity = MetaCtx().CreateEntity();
  (*entity.*add)(fields...);
  return entity;
}

}  // namespace

void LevelTriggerKSF::Describe(Class<LevelTriggerKSF>& c) {
  c.Field("level", &LevelTriggerKSF::level_);
  c.Field("worldId", &LevelTriggerKSF::worldId_);
}

Value OnLevelCompletedShopTriggerKSF::Execute(FunctionData* data) const {
  // Read into a local so that level is evaluated before worldId: C++ leaves the order of arguments
  // within one call open.
  const int level = level_.GetValue(data);
  return NewTrigger(&MetaEntity::AddLevelCompletedShopTrigger, level, worldId_.GetValue(data));
}

Value OnLevelCompletedEventTriggerKSF::Execute(FunctionData* data) const {
  const int level = level_.GetValue(data);
  return NewTrigger(&MetaEntity::AddLevelCompletedEventTrigger, level, worldId_.GetValue(data));
}

Value OnPlotUnlockedShopTriggerKSF::Execute(FunctionData* data) const {
  return NewTrigger(&MetaEntity::AddPlotUnlockedShopTrigger, level_.GetValue(data));
}

void OnCampUnlockedShopTriggerKSF::Describe(Class<OnCampUnlockedShopTriggerKSF>& c) {
  c.Field("campLevel", &OnCampUnlockedShopTriggerKSF::campLevel_);
}

Value OnCampUnlockedShopTriggerKSF::Execute(FunctionData* data) const {
  return NewTrigger(&MetaEntity::AddCampUnlockedShopTrigger, campLevel_.GetValue(data));
}

}  // namespace kivo
