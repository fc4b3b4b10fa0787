// The order is part of the rules: a reactive system sees in the same frame what earlier systems did, and in the next
// frame what later ones did.
#include "board/game/system_order.h"

#include "board/actions/level_actions.h"
#include "board/birds/bird_systems.h"
#include "board/birds/meta_birds_systems.h"
#include "board/boosters/booster_systems.h"
#include "board/camera/camera_systems.h"
#include "board/collect/collect_systems.h"
#include "board/field/board_systems.h"
#include "board/loading/load_board_system.h"
#include "board/loading/metrics_system.h"
#include "board/movement/move_system.h"
#include "board/plants/plant_systems.h"
#include "board/states/game_state_systems.h"
#include "board/states/scene_systems.h"
#include "board/views/view_system.h"
#include "board/widgets/context_ui_system.h"
#include "entities/features.h"
#include "frame/services/game_services.h"
#include "meta/farm/farm_systems.h"
#include "meta/level/player_level_up_system.h"
#include "meta/orders/complete_order_system.h"
#include "meta/orders/generate_order_system.h"
#include "meta/plot/plot_level_up_system.h"
#include "meta/production/production_systems.h"
#include "meta/worlds/world_systems.h"
#include "shop/actions/action_queue_system.h"
#include "shop/butterflies/butterfly_systems.h"
#include "shop/catalogue/shop_systems.h"
#include "shop/seasons/in_game_event_systems.h"

namespace kivo {
namespace {

// Takes a single place in the outer list, so all of these run after WorldSystems and before
// MetaBirdsSystems.
struct LevelSystems : Feature {
  explicit LevelSystems(Contexts& contexts) {
    Add<MetricsSystem>();
    Add<SpawnPlantSystem>();
    // A plant that an earlier system puts on the board is set up in the same frame; one from a
    // later system waits for the next.
    Add<InitializeBoardObjectSystem>(contexts);
    Add<ProducePlantSystem>(contexts);
    Add<CollectPlantInputSystem>(contexts);
    Add<PlayerLevelUpSystem>(contexts);
    Add<GenerateOrderSystem>(contexts);
    Add<CompleteOrderSystem>(contexts);
    // Placed after PlayerLevelUpSystem and the order systems, so an upgrade request made by any of
    // them is met in the same frame.
    Add<UpgradeBoardSystem>(contexts);
    Add<BirdSystems>(contexts);
    Add<CollectButterflySystem>(contexts);
    Add<CollectGoldSystem>(contexts);
    Add<CollectWorldCurrencySystem>(contexts);
    Add<CollectProductSystem>(contexts);
    Add<ButterflyEventSystems>(contexts);
    Add<BoosterSystems>();
    Add<ProducerBuildSystem>();
    Add<ProduceSystem>();
    Add<LevelActionSystems>(contexts);
    // Last in the group, so moves that the systems above add are already there when it runs.
    Add<MoveSystem>(contexts);
  }
};

}  // namespace

// Game calls this once when it awakes, then runs the result each frame in the order given here. A
// system that throws cuts off the ones after it for that frame, and the cleanup too, so a place
// further down also means depending on everything above.
std::unique_ptr<Feature> CreateSystems(Contexts& contexts) {
  auto systems = std::make_unique<Feature>("_Systems");
  systems->Add<GameStateSystems>(contexts);
  systems->Add<SceneSystems>(contexts);
  systems->Add<InitializeGameSystem>();
  systems->Add<WorldSystems>(contexts);
  systems->Add<LevelSystems>(contexts);
  systems->Add<MetaBirdsSystems>(contexts);
  systems->Add<MetaFarmSystems>(contexts);
  systems->Add<PlotLevelUpSystem>(contexts);
  systems->Add<ShopSystems>(contexts);
  systems->Add<InGameEventSystems>(contexts);
  systems->Add<GameStateTransitionSystems>(contexts);
  systems->Add<CameraSystems>(contexts);
  systems->Add<ViewSystem>(contexts);
  // Both event systems come after the rules and ViewSystem, so they run when those have made their
  // changes for the frame.
  systems->Add<GameEventSystems>(contexts);
  systems->Add<MetaEventSystems>(contexts);
  systems->Add<ContextUISystem>(contexts);
  // The cleanup systems stand below the rules, views, events and UI, which have thus had their
  // turn with whatever is cleared.
  systems->Add<GameCleanupSystems>(contexts);
  systems->Add<InputCleanupSystems>(contexts);
  // The queue is fetched while the list is being built, so GameServices has to be able to supply
  // it by the time Game awakes.
  systems->Add<ActionQueueSystem>(GameServices::ActionQueue());
  return systems;
}

}  // namespace kivo
