/*
 * Fills a recycled list with the current world's plants and keeps the visible cards up to date
 * while the popup is open. The plants are read before the popup appears; once it is enabled, the
 * list is given this popup as its source and asks for each card by index through SetCell. A
 * listener entity exists from just before the popup appears until just before it disappears, and
 * turns level and currency changes into a refresh of the cards.
 */
#include "screens/popups/upgrade_plant_popup.h"

#include "board/plants/plant_extensions.h"
#include "board/plants/plant_ui_view.h"
#include "frame/config/config_manager.h"
#include "frame/services/game_services.h"
#include "meta/worlds/world_extensions.h"
#include "screens/tutorial/highlight_module.h"
#include "screens/tutorial/tutorial_service.h"

namespace kivo {
namespace {

// Leaves some cards in view before the focused one: a focus of 10 makes the list jump to cell 6.
constexpr int kCardsAboveFocus = 4;

}  // namespace

void UpgradePlantPopup::Describe(Class<UpgradePlantPopup>& c) {
  c.Base<UIPopup>();
  c.Field("scrollRect", &UpgradePlantPopup::scrollRect_);
}

int UpgradePlantPopup::FocusIndex(const std::vector<std::string>& plants) {
  // Pairs compare the level first and the price second, so level 2 at price 50 comes before level
  // 3 at price 10, but after level 2 at price 40.
  const auto rank = [](const std::string& id) {
    return std::pair(ConfigManager::GetMetaEntity(id)->level().value, PlantExtensions::GetPlantUpgradePrice(id));
  };
  std::optional<size_t> best;
  for (size_t i = 0; i < plants.size(); ++i) {
    // The strict comparison keeps the earlier plant when level and price are both equal.
    if (PlantExtensions::CanUpgrade(plants[i]) && (!best || rank(plants[i]) < rank(plants[*best]))) best = i;
  }
  // Turns a level into an index: level 5 gives 4. An empty list ends here too.
  return best ? static_cast<int>(*best) : MetaCtx().playerLevel().currentLevel - 1;
}

void UpgradePlantPopup::SetCell(Object& cell, int index) {
  cell.Get<PlantUIView>().BindData(At(plants_, index, "The world's plants"));
}

void UpgradePlantPopup::OnBeforeAppear() {
  plants_ = WorldHelper::GetCurrentWorldPlants();
  // The tutorial points at a card, which must then stay where it is.
  const TutorialService& tutorial = GameServices::Tutorial();
  scrollRect_->SetVertical(!tutorial.IsEnabled() || tutorial.IsFlowCompleted("upgrade"));
  // One entity carries both subscriptions, so OnBeforeDisappear has a single thing to reset.
  metaListener_ = MetaCtx().CreateEntity();
  metaListener_->AddAnyPlayerLevelListener(this);
  metaListener_->AddAnyCurrencyListener(this);
}

void UpgradePlantPopup::OnAfterEnabled() {
  scrollRect_->Initialize(*this);
  scrollRect_->JumpToCell(FocusIndex(plants_) - kCardsAboveFocus);
  // Comes last, so that highlighters on cards the list has just made can be found.
  UIManager::GetModule<HighlightModule>()->RefreshHighlighters();
}

void UpgradePlantPopup::OnBeforeDisappear() {
  metaListener_.Reset();
  PlantExtensions::SyncPlants();
}

void UpgradePlantPopup::OnAnyCurrency(MetaEntity& currency, double) {
  // The cards are left alone when some other world's currency changes.
  if (currency.uniqueId().id == WorldHelper::GetCurrentWorldCurrency()) RefreshCards();
}

void UpgradePlantPopup::RefreshCards() {
  // Updates the cards in place. The plants are not read again and the list does not jump, so the
  // player's scroll position is kept.
  for (Object* cell : scrollRect_->Cells()) cell->Get<PlantUIView>().UpdateContent();
}

}  // namespace kivo
