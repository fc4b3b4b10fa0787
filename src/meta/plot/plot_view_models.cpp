/*
 * Shows the plot's progress in one view model and draws a single plot of the farm map in another.
 * PlotViewModel registers for changes of piece, level and world, and SetContent reads all its
 * values afresh. FarmUIView first poses its animators to suit the plot's current level. Animate
 * and AnimateNext then play the move from a completed plot to the next one, and each does nothing
 * unless its own plot takes part.
 */
#include "meta/plot/plot_view_models.h"

#include "engine/motion/animator.h"
#include "frame/config/config_manager.h"
#include "frame/services/game_services.h"
#include "frame/view/sprite_loader.h"
#include "meta/plot/plot_extensions.h"
#include "screens/popups/ui_views.h"
#include "services/game/analytics_handler_service.h"
#include "services/game/number_extensions.h"

namespace kivo {
namespace {

int PlotLevel() { return MetaCtx().plotEntity()->level().value; }

}  // namespace

void PlotViewModel::Describe(Class<PlotViewModel>& c) {
  using Plot = PlotViewModel;
  c.Base<ViewModelBase>();
  c.Property("Name", &Plot::name_);
  c.Property("Level", &Plot::level_);
  c.Property("NextLevel", [](Plot& plot) { return plot.level_ + 1; });
  c.Property("Piece", &Plot::piece_);
  c.Property("RequiredPieces", &Plot::requiredPieces_);
  // Pieces beyond the requirement would make this negative, so 12 pieces of 10 leave 0 remaining.
  c.Property("RemainingPieces", [](Plot& plot) { return std::max(0, plot.requiredPieces_ - plot.piece_); });
  c.Property("UnlockPrice", &Plot::unlockPrice_);
  c.Property("UnlockPriceString", [](Plot& plot) { return NumberExtensions::FormatString(plot.unlockPrice_); });
  c.Property("IsCompleted", [](Plot& plot) { return plot.piece_ >= plot.requiredPieces_; });
  c.Property("IsPlotMaxedOut", &Plot::isPlotMaxedOut_);
  c.Property("MaxPlantLevel", &Plot::maxPlantLevel_);
  c.Property("NextPlotMaxPlantLevel", &Plot::nextPlotMaxPlantLevel_);
  c.Action("OnButton", &Plot::OnButton);
}

void PlotViewModel::Initialize(const Value&) {
  // Initialize may run again on the same object, so earlier subscriptions are dropped before new
  // ones are added.
  Destroy();
  if (!MetaCtx().isPlot()) return;
  subscriptions_.push_back(MetaCtx().plotEntity()->SubscribePiece(this));
  subscriptions_.push_back(MetaCtx().plotEntity()->SubscribeLevel(this));
  metaListener_ = MetaCtx().CreateEntity();
  metaListener_->AddAnyWorldListener(this);
  SetContent();
}

void PlotViewModel::Destroy() {
  subscriptions_.clear();
  metaListener_.Reset();
}

void PlotViewModel::SetContent() {
  ConfigEntity& config = PlotExtensions::GetCurrentPlotConfig();
  name_ = config.info().name;
  // The level is the plot's own even outside the default world, where `config` is that of plot 1.
  level_ = PlotLevel();
  piece_ = MetaCtx().plotEntity()->piece().value;
  requiredPieces_ = config.plotConfig().requiredOrder;
  unlockPrice_ = config.plotConfig().unlockPrice;
  isPlotMaxedOut_ = PlotExtensions::IsPlotMaxedOut();
  // In the default world at level 3, MaxPlantLevel comes from plot 2 and NextPlotMaxPlantLevel
  // from plot 3. Level 1 has no plot before it, so there maxPlantLevel_ is left as it was.
  if (level_ > 1) maxPlantLevel_ = PlotExtensions::GetPlotConfig(level_ - 1).plotConfig().maxPlantLevel;
  nextPlotMaxPlantLevel_ = config.plotConfig().maxPlantLevel;
  OnPropertyChanged("Name", "Level", "NextLevel", "Piece", "RequiredPieces", "RemainingPieces", "UnlockPrice",
                    "UnlockPriceString", "IsCompleted", "IsPlotMaxedOut", "MaxPlantLevel", "NextPlotMaxPlantLevel");
}

void PlotViewModel::OnButton() {
  GameServices::AnalyticsHandler().SendUIClickEvent("plot_upgrade_popup");
  UIViews::Farms.Show();
}

void FarmUIView::Describe(Class<FarmUIView>& c) {
  c.Base<ViewModelBase>();
  c.Field("pinAnimator", &FarmUIView::pinAnimator_);
  c.Field("plantAnimator", &FarmUIView::plantAnimator_);
  c.Field("truckAnimator", &FarmUIView::truckAnimator_);
  c.Field("decorationsAnimator", &FarmUIView::decorationsAnimator_);
  c.Field("farmBuildingAnimator", &FarmUIView::farmBuildingAnimator_);
  c.Field("islandAnimator", &FarmUIView::islandAnimator_);
  c.Property("Level", &FarmUIView::level_);
  c.Property("PlantImage", &FarmUIView::plantImage_);
  c.Property("Island1Image", &FarmUIView::island1Image_);
  c.Property("Island2Image", &FarmUIView::island2Image_);
  c.Property("DecorationImage", &FarmUIView::decorationImage_);
  c.Property("IsPinEnabled", &FarmUIView::isPinEnabled_);
  c.Property("IsTruckEnabled", &FarmUIView::isTruckEnabled_);
}

void FarmUIView::Initialize(const Value& plotLevel) {
  if (plotLevel.IsNull()) return;
  level_ = plotLevel.As<int>();
  const auto& config = PlotExtensions::GetPlotConfig(level_).plotConfig();
  plantImage_ = SpriteLoader::GetSprite(ConfigManager::GetConfig(config.uiPlant)->info().image);
  island1Image_ = SpriteLoader::GetSprite(fmt::format("Islands#Island1_{}", config.index));
  island2Image_ = SpriteLoader::GetSprite(fmt::format("Islands#Island2_{}", config.index));
  decorationImage_ = SpriteLoader::GetSprite(fmt::format("Decorations#Decoration1_{}", config.index));
  // With the farm at level 3, plots from 3 up have a pin enabled, and only plot 3 has the truck.
  isPinEnabled_ = level_ >= PlotLevel();
  isTruckEnabled_ = level_ == PlotLevel();
  OnPropertyChanged("Level", "PlantImage", "Island1Image", "Island2Image", "DecorationImage", "IsPinEnabled",
                    "IsTruckEnabled");
  SetContent(PlotLevel());
}

void FarmUIView::SetContent(int currentLevel) {
  // This speed brings the growth to its end almost at once, so completed plots appear fully grown.
  // Animate has to set the speed back to 1 to let the growth be seen.
  constexpr float kAtOnce = 100;
  const bool isCompleted = level_ < currentLevel;
  // The current plot counts as unlocked but not as completed: its island is open, while its crops
  // stay hidden and its pin closed.
  const std::string state = level_ > currentLevel ? "Locked" : "Unlocked";
  truckAnimator_->Play("TruckIdle");
  plantAnimator_->Owner().SetActive(isCompleted);
  plantAnimator_->SetSpeed(kAtOnce);
  plantAnimator_->Play("MapCropsGrow");
  pinAnimator_->Play(isCompleted ? "MapPinsCompleted" : "MapPinsClosed");
  decorationsAnimator_->Play("Decorations" + state);
  islandAnimator_->Play("Islands" + state);
  farmBuildingAnimator_->Play("FarmBuildings" + state);
}

Routine FarmUIView::Animate() {
  // Goes on only for the plot just completed: after a rise to 4 that is plot 3, while AnimateNext
  // goes on for plot 4.
  if (PlotLevel() != level_ + 1) co_return;
  co_await Seconds(0.1f);
  SetProperty(isPinEnabled_, false, "IsPinEnabled");
  plantAnimator_->Owner().SetActive(true);
  plantAnimator_->SetSpeed(1);
  plantAnimator_->Play("MapCropsGrow");
  co_await Seconds(1);
  pinAnimator_->Play("MapPins");
  truckAnimator_->Play("TruckMove");
}

Routine FarmUIView::AnimateNext() {
  if (PlotLevel() != level_) co_return;
  // If both routines start together, the truck moves after 1.1 seconds and this reveal follows 1.4
  // seconds later.
  co_await Seconds(2.5f);
  islandAnimator_->Play("IslandsReveal");
  decorationsAnimator_->Play("DecorationsReveal");
  co_await Seconds(0.3f);
  farmBuildingAnimator_->Play("FarmBuildingsReveal");
}

}  // namespace kivo
