/*
 * Shows a plant's level, yield, stock and upgrade price, and buys the upgrade. Describe ties the
 * fields to the names that can be bound to, and the updates announce changes under those same
 * names. Initialize takes the plant, then the colours, then the content, and a successful
 * UpgradePlant refreshes the content from the records. The rules on limits and money stay in
 * PlantExtensions.
 */
#include "board/plants/plant_ui_view.h"

#include "board/plants/plant_extensions.h"
#include "engine/object/rect_transform.h"
#include "entities/contexts.h"
#include "frame/config/config_manager.h"
#include "frame/services/game_services.h"
#include "frame/util/color_utils.h"
#include "frame/view/sprite_loader.h"
#include "meta/warehouse/warehouse_extensions.h"
#include "meta/worlds/world_extensions.h"
#include "screens/popups/ui_helper.h"
#include "screens/popups/ui_views.h"
#include "screens/tutorial/highlight_module.h"
#include "services/game/effect_handler_service.h"
#include "services/game/number_extensions.h"
#include "services/game/theme_color_helper.h"
#include "services/game/vfx_service.h"
#include "services/game/vfx_view.h"

namespace kivo {
namespace {

// The position in this list is also the index into panelColors_, for both the binding and the
// change notices.
constexpr std::array kPanelColors{"PanelColor1", "PanelColor2", "PanelColor3", "PanelColor4"};
// The theme has four colours; the button binds the first three.
constexpr std::array kButtonColors{"CurrencyButtonColor1", "CurrencyButtonColor2", "CurrencyButtonColor3"};

std::array<Color, 4> ColorsOf(ConfigEntity& config) {
  using ColorUtils::HexToColor;
  const auto& theme = config.themeColor();
  return {HexToColor(theme.color1), HexToColor(theme.color2), HexToColor(theme.color3), HexToColor(theme.color4)};
}

}  // namespace

void PlantUIView::Describe(Class<PlantUIView>& c) {
  c.Base<ViewModelBase>();
  c.Field("highlighter", &PlantUIView::highlighter_);
  c.Property("Name", &PlantUIView::name_);
  c.Property("Image", &PlantUIView::image_);
  c.Property("Level", &PlantUIView::level_);
  c.Property("UnlockLevel", &PlantUIView::unlockLevel_);
  c.Property("PlotLevel", &PlantUIView::plotLevel_);
  c.Property("HarvestAmount", &PlantUIView::harvestAmount_);
  c.Property("CurrentWarehouseAmount", &PlantUIView::currentWarehouseAmount_);
  c.Property("IsLocked", &PlantUIView::isLocked_);
  c.Property("IsMaxedOut", &PlantUIView::isMaxedOut_);
  c.Property("IsPlotMaxedOut", &PlantUIView::isPlotMaxedOut_);
  // Money counts only for an upgrade that is on offer, so these two always agree.
  c.Property("CanUpgrade", &PlantUIView::canUpgrade_);
  c.Property("HasMoney", &PlantUIView::canUpgrade_);
  c.Property("UpgradePrice", &PlantUIView::upgradePrice_);
  c.Property("CostCurrency", &PlantUIView::costCurrency_);
  for (size_t i = 0; i < kPanelColors.size(); ++i) {
    // The index is captured by value because the getter is kept after the loop has ended.
    c.Property(kPanelColors[i], [i](const PlantUIView& card) { return card.panelColors_[i]; });
  }
  for (size_t i = 0; i < kButtonColors.size(); ++i) {
    c.Property(kButtonColors[i], [i](const PlantUIView& card) { return card.buttonColors_[i]; });
  }
  c.Action("UpgradePlant", &PlantUIView::UpgradePlant);
  c.Action("OpenFarmsPopup", &PlantUIView::OpenFarmsPopup);
}

void PlantUIView::Initialize(const Value& arg) {
  if (std::string id = arg.ToText(); !id.empty()) plantConfigId_ = std::move(id);
  if (highlighter_) highlighter_->SetID("upgrade_" + plantConfigId_);
  UpdateTheme();
  UpdateContent();
  // These celebrated the plant that the card showed before.
  for (VFXView* effect : Owner().FindAllInChildren<VFXView>()) effect->Cancel();
}

void PlantUIView::UpdateTheme() {
  // Comes first because the button's theme is looked up by this currency, and UpgradePlant later
  // names it in its message.
  SetProperty(costCurrency_, WorldHelper::GetCurrentWorldCurrency(), "CostCurrency");
  panelColors_ = ColorsOf(*ThemeColorHelper::GetCurrentWorldPanelTheme());
  buttonColors_ = ColorsOf(*ThemeColorHelper::GetCurrencyButtonTheme(costCurrency_));
  // The arrays are filled directly, without SetProperty, so each colour has to be announced here.
  for (const char* name : kPanelColors) OnPropertyChanged(name);
  for (const char* name : kButtonColors) OnPropertyChanged(name);
}

void PlantUIView::UpdateContent() {
  const MetaEntityRef plant = MetaCtx().GetEntityWithUniqueId(plantConfigId_);
  // Without a record the card keeps what it showed.
  if (!plant) return;
  const ConfigEntityRef config = ConfigManager::GetConfig(plantConfigId_);
  SetProperty(image_, SpriteLoader::GetSprite(config->info().image), "Image");
  SetProperty(name_, config->info().name, "Name");
  SetProperty(level_, plant->level().value, "Level");
  SetProperty(unlockLevel_, config->plantConfig().unlockLevel, "UnlockLevel");
  SetProperty(isLocked_, plant->isLocked(), "IsLocked");
  SetProperty(harvestAmount_, PlantExtensions::GetHarvestAmount(*plant), "HarvestAmount");
  // With the plot at level 2, this gives 3.
  SetProperty(plotLevel_, MetaCtx().plotEntity()->level().value + 1, "PlotLevel");
  SetProperty(currentWarehouseAmount_, WarehouseExtensions::CountInWarehouse(plantConfigId_), "CurrentWarehouseAmount");
  UpdateCurrencyContent();
}

void PlantUIView::UpdateCurrencyContent() {
  isMaxedOut_ = PlantExtensions::IsMaxedOut(plantConfigId_);
  isPlotMaxedOut_ = PlantExtensions::IsPlotMaxedOut(plantConfigId_);
  canUpgrade_ = PlantExtensions::CanUpgrade(plantConfigId_);
  // At either limit the price text is left alone: past the end of the table, GetPlantUpgradePrice
  // would give the last entry again.
  if (!isMaxedOut_ && !isPlotMaxedOut_) {
    upgradePrice_ = NumberExtensions::FormatString(PlantExtensions::GetPlantUpgradePrice(plantConfigId_));
  }
  // Announced together once all are set, so a binding that reads several never sees a mix of old
  // and new. HasMoney has no field of its own and must be named too.
  OnPropertyChanged("UpgradePrice", "CanUpgrade", "IsMaxedOut", "IsPlotMaxedOut", "HasMoney");
}

void PlantUIView::UpgradePlant() {
  if (!PlantExtensions::TryUpgrade(plantConfigId_)) {
    const std::string& currency = ConfigManager::GetConfig(costCurrency_)->info().name;
    UIHelper::ShowFlyingTextOnClick("Not enough \n" + currency + "!", {0, 1, 0});
    return;
  }
  // The effect is played under the card, so the centre is converted to the card's own space. There
  // it is also among the effects that Initialize cancels.
  const Vec2 middle = Owner().ToLocal(Owner().Rectangle().WorldRect().Center());
  GameServices::VFX().Play("Prefabs/VFX/UpgradeVFX", Vec3(middle, 0), &Owner());
  GameServices::EffectHandler().PlayAudio("Sounds/UI/Upgrade-Veggie");
  UpdateContent();
}

void PlantUIView::OpenFarmsPopup() { UIViews::Farms.Show(); }

}  // namespace kivo
