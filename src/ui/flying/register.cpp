/*
 * Adds the classes of flying objects, with their module, target and tester, to the registry it is
 * given, and does nothing else.
 */
#include "engine/object/class_registry.h"
#include "ui/flying/flying_icons.h"
#include "ui/flying/flying_items.h"
#include "ui/flying/flying_object_module.h"
#include "ui/flying/flying_object_target.h"
#include "ui/flying/flying_object_tester.h"
#include "ui/flying/flying_texts.h"

namespace kivo {

void RegisterUiFlying(ClassRegistry& classes) {
  classes.Add<FlyingObjectModule, FlyingObjectTarget, FlyingObjectTest>();
  classes.Add<CurrencyFlyingObject, PlantFlyingObject, BoardFlyingObject>();
  classes
      .Add<DefaultFlyingObject, BezierFlyingObject, CurvedFlyingObject, StarFlyingObject, RemainingMoveFlyingObject>();
  // FlyingTextObstacle and CurrencySpendTextFlyingObject derive straight from Component and
  // declare no fields of their own.
  classes.Add<TextFlyingObject, FlyingTextObstacle, CurrencySpendTextFlyingObject, ScoreFlyingObject>();
  classes.Add<NewAreaTextFlyingObject>();
}

}  // namespace kivo
