/*
 * Starts the game with a request to load the current world, and answers each such request by
 * setting up the scene and then filling the board from its saved record. The request is an entity
 * with the world id and a switch flag, which decides how the time away is counted. The contents go
 * in a fixed order: session, migration, plants, collectables, time away, orders, birds, and last
 * the tutorial event.
 */
#include "board/loading/load_board_system.h"

#include "board/birds/bird_extensions.h"
#include "board/camera/camera_controller.h"
#include "board/camera/camera_systems.h"
#include "board/field/board_extensions.h"
#include "board/loading/board_restoring.h"
#include "board/loading/metrics_system.h"
#include "board/loading/migrate_extensions.h"
#include "board/loading/offline_time_extensions.h"
#include "board/plants/plant_extensions.h"
#include "board/states/game_state_systems.h"
#include "frame/constants.h"
#include "frame/save/save_service.h"
#include "frame/services/app_services.h"
#include "frame/services/game_services.h"
#include "frame/util/dbg.h"
#include "meta/farm/farm_extensions.h"
#include "meta/orders/order_extensions.h"
#include "meta/worlds/world_extensions.h"
#include "screens/tutorial/tutorial_events.h"
#include "screens/tutorial/tutorial_service.h"
#include "services/app/audio_service.h"
#include "services/game/analytics_handler_service.h"
#include "ui/framework/ui_base_panels.h"

namespace kivo {
namespace {

constexpr Vec3 kBoardPosition{0, -2, 0};
constexpr int kFirstSwipePlants = 20;

void PlaceCamera() {
  GameEntity& camera = *GameCtx().cameraEntity();
  if (camera.hasCameraBounds()) camera.RemoveCameraBounds();
  CameraExtensions::LockCamera();
  camera.ReplacePosition(kBoardCameraPosition);
  camera.ReplaceOrtographicSize(BoardHelper::GetCurrentBoardLevel().cameraSize);
}

void CreateFinger() {
  GameEntity& finger = GameCtx().CreateEntity();
  finger.AddPosition({0, 0, 0});
  finger.AddPrefab("Prefabs/FingerTrail");
  finger.AddFinger(false);
  finger.AddTapHelper(0);
  finger.AddVisual("FarmTool1");
}

void CreateBoard() {
  const BoardLevelData& row = BoardHelper::GetCurrentBoardLevel();
  GameEntity& board = GameCtx().CreateEntity();
  board.AddPosition(kBoardPosition);
  board.AddBoard(row.size);
  board.AddBoardLimit(row.limit);
  board.AddPrefab(BoardHelper::GetCurrentBoardConfig().prefab().path);
}

void InitializeBasics() {
  PlaceCamera();
  // Finger and board are made only when there is none, so a further load adds no second one.
  if (!GameCtx().hasFinger()) CreateFinger();
  if (!GameCtx().hasBoard()) CreateBoard();
  MetaCtx().ReplaceDynamicConstants(BirdExtensions::GetBirdSleepPosition(), FarmExtensions::GetStarUnlockLevel());
  Resources::Load<UIBasePanels>(WorldHelper::GetCurrentWorldConfigEntity().worldConfig().panelPath)
      ->LoadBasePanels(true);
  AppServices::Audio().PlayMusic(Constants::Effects::BOARD_MUSIC);
}

float SecondsSince(DateTime date) { return static_cast<float>((DateTime::UtcNow() - date).TotalSeconds()); }

// What all worlds share kept running while another world was played, so at start it counts from the last save of all.
void CatchUp(const BoardSaveData& record, bool isSwitch) {
  // The first figure is the age of this board's save, the second that of the shared one. At start,
  // a board saved 7200 s ago and a shared save from 600 s ago give 7200 and 600; on a switch, or
  // without a shared save, the second is 0.
  const std::optional<MetaSaveData> shared = isSwitch ? std::nullopt : GameServices::Save().LoadMeta();
  OfflineTimeExtensions::AddOfflineTime(SecondsSince(record.date), shared ? SecondsSince(shared->date) : 0);
}

void OrderCheck(const BoardSaveData& record) {
  // Counts up from the orders that were kept, so that just the gap is requested: if kOpenOrders
  // were 3, two kept orders would lead to one request.
  for (int open = BoardRestoring::RestoreOrders(record); open < OrderExtensions::kOpenOrders; ++open)
    OrderExtensions::RequestOrder();
}

void BringOutBirds() {
  for (MetaEntity& bird : MetaCtx().GetGroup(MetaMatcher::Bird).Snapshot()) {
    if (bird.hasEquipped())
      BirdExtensions::CreateBird(bird.uniqueId().id);
    else
      BirdExtensions::RequestEquip(bird);
  }
}

void InitializeBoardElements(const std::string& worldId, bool isSwitch) {
  const float spawnTime = ConfigCtx().plantSpawnConfig().spawnTime;
  GameCtx().ReplaceSpawnPlantTimer(spawnTime);
  const std::optional<BoardSaveData> saved = GameServices::Save().LoadBoard(worldId);
  // A world without a saved board runs through the same steps with a default record, but skips
  // migration and time away, as it has no save to count from.
  const BoardSaveData record = saved.value_or(BoardSaveData());

  // The saved session has to be back before RenewIfStale, which compares its index with the
  // present one and would otherwise start new figures at once.
  BoardRestoring::RestoreSession(record);
  MetricsSystem::RenewIfStale();
  if (saved) MigrateExtensions::MigrateBoard(record);
  BoardRestoring::RestorePlants(record);
  PlantExtensions::SyncPlants();
  BoardRestoring::RestoreCollectables(record);
  if (saved) CatchUp(record, isSwitch);

  // Replaces the timer set above until this step is completed: with a spawnTime of 0.5 it starts
  // at 20 * 0.5 = 10.
  if (!GameServices::Tutorial().IsStepCompleted("swipe_1"))
    GameCtx().ReplaceSpawnPlantTimer(kFirstSwipePlants * spawnTime);
  OrderCheck(record);
  BringOutBirds();
  TutorialEvents::GameStarted.SendEvent();
}

}  // namespace

void InitializeGameSystem::Initialize() {
  GameServices::AnalyticsHandler().SetPayloads();
  Dbg::Log(fmt::format("Tutorial Status: {0}", Value(GameServices::Tutorial().IsEnabled()).ToText()));
  GameStateContextExtensions::ChangeGameState().setLevelGameState(true);
  GameCtx().CreateEntity().AddLoadBoard(MetaCtx().world().id, false);

  // Board and shared things stood still alike during a pause, so both get the same seconds. Birds
  // may already be out by now, hence the sync, whereas a load adds its time before it brings them
  // out.
  GameServices::Save().OfflineTimePassed.Connect(*this, [](float seconds) {
    OfflineTimeExtensions::AddOfflineTime(seconds, seconds);
    OfflineTimeExtensions::SyncBirds();
  });
}

void LoadBoardSystem::Execute(const GameEntities& requests) {
  for (GameEntity& request : requests) {
    // Copies both values out, so they do not depend on the request once it is marked destroyed.
    const auto [id, isSwitch] = request.loadBoard();
    request.setDestroyed(true);
    Dbg::Log("Load board: " + id);
    InitializeBasics();
    InitializeBoardElements(id, isSwitch);
  }
}

}  // namespace kivo
