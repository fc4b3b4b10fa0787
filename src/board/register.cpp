#include "board/birds/bird_views.h"
#include "board/collect/collect_views.h"
#include "board/plants/plant_view.h"
#include "engine/object/class_registry.h"

namespace kivo {

void RegisterBoard(ClassRegistry& classes) {
  classes.Add<GameElementViewController, ContextUIAnchorObject>();
  classes.Add<BoardTileBaseView, PlantView>();
  classes.Add<FingerTrailView, WorldCurrencyViewController, ProductViewController>();
  classes.Add<BirdViewController, BirdContextUIController>();
}

}  // namespace kivo
