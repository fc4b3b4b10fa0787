/*
 * Feeds the spawn button with values from the game and meta contexts and announces their changes
 * to the bindings. Initialize registers for events through two entities of its own, then fills in
 * the starting values. Events about plants, purchases and progress lead to UpdatePlantCount,
 * UpdatePurchases and UpdateState, while the spawn and tap timers have handlers of their own. A
 * tap goes the other way: SpeedUpSpawn moves the spawn timer in the game context, not the copy
 * held here.
 */
#include "board/field/board_view_model.h"

#include <cmath>

#include "board/field/board_extensions.h"
#include "board/plants/plant_extensions.h"
#include "core/singleton.h"
#include "engine/draw/canvas.h"
#include "engine/input/input.h"
#include "engine/object/object.h"
#include "frame/services/game_services.h"
#include "meta/level/player_level_extensions.h"
#include "meta/worlds/world_extensions.h"
#include "screens/popups/ui_views.h"
#include "screens/tutorial/tutorial_events.h"
#include "screens/tutorial/tutorial_service.h"
#include "services/game/vfx_service.h"
#include "ui/framework/ui_control_module.h"
#include "ui/framework/ui_manager.h"

namespace kivo {
namespace {

// The pointer goes from screen to world through the root canvas, then into the module's local
// space, because the effect is handed that module along with the position.
void PlayBoostAtPointer() {
  Object& interface = UIManager::GetModule<UIControlModule>()->Owner();
  const Vec2 pointer = Canvas::RootOf(interface)->ScreenToWorldPoint(Singleton<Input>().PointerPosition());
  GameServices::VFX().Play("Prefabs/VFX/PermanentBoostVfx", Vec3(interface.ToLocal(pointer), 0), &interface);
}

}  // namespace

void BoardViewModel::Describe(Class<BoardViewModel>& c) {
  c.Base<ViewModelBase>();
  c.Property("IsMaxedOut", &BoardViewModel::isMaxedOut_);
  c.Property("CanUpgradePlant", &BoardViewModel::canUpgradePlant_);
  c.Property("CurrentPlantAmount", &BoardViewModel::currentPlantAmount_);
  c.Property("PlantLimit", &BoardViewModel::plantLimit_);
  // Spawning and SpawnTimerRemaining are worked out when read and have no field behind them, so
  // code that changes what they depend on has to announce them by name.
  c.Property("Spawning", &BoardViewModel::Spawning);
  c.Property("SpawnTimer", &BoardViewModel::spawnTimer_);
  c.Property("SpawnTimerMax", &BoardViewModel::spawnTimerMax_);
  c.Property("SpawnTimerRemaining", &BoardViewModel::SpawnTimerRemaining);
  c.Property("CanShowTapIndicator", &BoardViewModel::canShowTapIndicator_);
  c.Property("HasPermanentDoubleTap", &BoardViewModel::hasPermanentDoubleTap_);
  c.Property("HasPermanentSpawnDecrease", &BoardViewModel::hasPermanentSpawnDecrease_);
  c.Property("CanShowSpawnDecreaseOffer", &BoardViewModel::canShowSpawnDecreaseOffer_);
  c.Action("SpeedUpSpawn", &BoardViewModel::SpeedUpSpawn);
  c.Action("OnDecreaseSpawnButton", &BoardViewModel::OnDecreaseSpawnButton);
}

void BoardViewModel::Initialize(const Value&) {
  listener_ = GameCtx().CreateEntity();
  listener_->AddGameAnyPlantListener(this);
  listener_->AddGameAnyPlantRemovedListener(this);
  listener_->AddAnySpawnPlantTimerListener(this);
  listener_->AddAnyBoardLimitListener(this);
  listener_->AddAnyTapHelperListener(this);

  metaListener_ = MetaCtx().CreateEntity();
  metaListener_->AddAnyPermanentDoubleTapListener(this);
  metaListener_->AddAnyPermanentSeedSpawnDecreaseListener(this);
  metaListener_->AddAnyPlayerLevelListener(this);
  metaListener_->AddAnyCurrencyListener(this);
  metaListener_->AddAnyWorldListener(this);

  UpdatePlantCount();
  UpdatePurchases();
  UpdateState();
}

void BoardViewModel::Destroy() {
  listener_.Reset();
  metaListener_.Reset();
}

void BoardViewModel::SpeedUpSpawn() {
  // A full board takes no taps, and the timer has to exist before it is read below.
  if (!Spawning() || !GameCtx().hasSpawnPlantTimer()) return;
  const bool doubled = MetaCtx().isPermanentDoubleTap();
  const float gain = ConfigCtx().plantSpawnConfig().spawnTimeSpeedUp * (doubled ? 2.0f : 1.0f);
  // With a speed-up of 0.5 and the timer at 3, a tap gives 3.5, or 4 with the double tap. The sum
  // isn't capped here and may pass the interval, in which case the time remaining reads 0.
  GameCtx().ReplaceSpawnPlantTimer(GameCtx().spawnPlantTimer().timer + gain);
  TutorialEvents::TappedSpawnButton.SendEvent();
  if (doubled) PlayBoostAtPointer();
}

void BoardViewModel::OnDecreaseSpawnButton() { UIViews::SeedSpawnDecrease.Show(); }

void BoardViewModel::OnAnySpawnPlantTimer(GameEntity&, float timer) {
  // Taken before the timer changes, so that the rounded seconds are announced only when they
  // differ. Going from 2.4 to 2.1 left stays at 3, and going on to 1.9 gives 2.
  const int remaining = SpawnTimerRemaining();
  SetProperty(spawnTimer_, timer, "SpawnTimer");
  if (SpawnTimerRemaining() != remaining) OnPropertyChanged("SpawnTimerRemaining");
}

void BoardViewModel::OnAnyTapHelper(GameEntity&, float timer) {
  const bool show = timer > ConfigCtx().inputConfig().tapHelperDuration && Spawning() &&
                    GameServices::Tutorial().IsFlowCompleted("swipe");
  if (show != canShowTapIndicator_) SetProperty(canShowTapIndicator_, show, "CanShowTapIndicator");
}

void BoardViewModel::OnAnyCurrency(MetaEntity& currency, double) {
  // Changes to other worlds' currencies are passed over. OnAnyWorld refreshes the state when the
  // world itself changes.
  if (currency.uniqueId().id == WorldHelper::GetCurrentWorldCurrency()) UpdateState();
}

int BoardViewModel::SpawnTimerRemaining() const {
  // Rounded up, so the display reaches 0 only when the time is up: an interval of 5 with the timer
  // at 4.2 shows 1. A timer beyond the interval is held at 0.
  return static_cast<int>(std::ceil(std::max(spawnTimerMax_ - spawnTimer_, 0.0)));
}

void BoardViewModel::UpdatePlantCount() {
  currentPlantAmount_ = static_cast<int>(BoardGameContextExtensions::BoardPlants().Count());
  // With no limit set, 0 makes Spawning false even on an empty board, since 0 < 0 fails.
  plantLimit_ = GameCtx().hasBoardLimit() ? GameCtx().boardLimit().amount : 0;
  // Announced after both fields are set, because Spawning compares them.
  OnPropertyChanged("CurrentPlantAmount", "PlantLimit", "Spawning");
}

void BoardViewModel::UpdatePurchases() {
  // A new interval also changes the time remaining, which is why both are announced below although
  // the timer itself hasn't moved.
  spawnTimerMax_ = PlantExtensions::GetSpawnInterval();
  hasPermanentDoubleTap_ = MetaCtx().isPermanentDoubleTap();
  hasPermanentSpawnDecrease_ = MetaCtx().isPermanentSeedSpawnDecrease();
  canShowSpawnDecreaseOffer_ =
      !hasPermanentSpawnDecrease_ && BoardHelper::GetDecreaseSpawnUnlockLevel() < MetaCtx().playerLevel().currentLevel;
  OnPropertyChanged("SpawnTimerMax", "SpawnTimerRemaining", "HasPermanentDoubleTap", "HasPermanentSpawnDecrease",
                    "CanShowSpawnDecreaseOffer");
}

void BoardViewModel::UpdateState() {
  SetProperty(isMaxedOut_, PlayerLevelHelper::IsLevelMaxed(), "IsMaxedOut");
  SetProperty(canUpgradePlant_, PlantExtensions::CanUpgradeAny(), "CanUpgradePlant");
}

}  // namespace kivo
