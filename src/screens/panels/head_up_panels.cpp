/*
 * Connects the buttons of the head-up panels to popups and to game state. When properties arrive,
 * the currency and level bottom panels switch their parts by flags. CurrencyPanel also follows the
 * player's level and keeps the shop's availability in a property that OpenShop tests.
 * LevelBottomPanel's handlers report the click, then open a popup or turn the meta farm state on,
 * some of them behind CheckUnlocked; the meta panels' back buttons turn that state off.
 */
#include "screens/panels/head_up_panels.h"

#include "board/birds/bird_extensions.h"
#include "frame/services/game_services.h"
#include "screens/panels/panel_parts.h"
#include "screens/popups/properties/shop_popup_properties.h"
#include "screens/popups/ui_helper.h"
#include "screens/popups/ui_views.h"
#include "screens/settings/link_settings.h"
#include "services/game/analytics_handler_service.h"
#include "shop/catalogue/shop_extensions.h"

namespace kivo {
namespace {

void ReportClick(const std::string& button) { GameServices::AnalyticsHandler().SendUIClickEvent(button); }

// Tells the player when it is not.
bool CheckUnlocked(int unlockLevel, float noticeShift = 0) {
  // The unlock level itself is enough: with unlockLevel 5, a player at level 5 passes and one at
  // level 4 gets the notice.
  if (MetaCtx().playerLevel().currentLevel >= unlockLevel) return true;
  UIHelper::ShowFlyingTextOnClick("Unlocks\nsoon!", {noticeShift, 1, 0});
  return false;
}

}  // namespace

void CurrencyPanel::Describe(Class<CurrencyPanel>& c) {
  c.Base<UIPanel>();
  c.Field("star", &CurrencyPanel::star_);
  c.Field("gold", &CurrencyPanel::gold_);
  c.Field("diamond", &CurrencyPanel::diamond_);
  c.Field("level", &CurrencyPanel::level_);
  c.Field("eventInfo", &CurrencyPanel::eventInfo_);
  c.Property("IsShopButtonAvailable", &CurrencyPanel::isShopButtonAvailable_);
  c.Action("OpenShop", &CurrencyPanel::OpenShop);
  c.Action("OpenSettingsPopup", [](CurrencyPanel&) { UIViews::Settings.Show(); });
  c.Action("OpenDiscord", [](CurrencyPanel&) { OpenChatInvitation(); });
}

void CurrencyPanel::OnPropertiesSet() {
  using enum CurrencyPanelProperties::Currency;
  ShowParts(Properties().currencies,
            {{Star, star_}, {Gold, gold_}, {Diamond, diamond_}, {Level, level_}, {EventInfo, eventInfo_}});
  CheckShop();
}

void CurrencyPanel::OnBeforeAppear() {
  // The entity carries the level subscription while the panel is up; OnAfterDisappear resets it.
  listener_ = MetaCtx().CreateEntity();
  listener_->AddAnyPlayerLevelListener(this);
}

void CurrencyPanel::CheckShop() {
  // Runs both when properties are set and on a level change, so the button becomes available while
  // the panel is open. The string is the name under which Describe registers the property.
  SetProperty(isShopButtonAvailable_, MetaCtx().playerLevel().currentLevel >= ShopExtensions::GetUnlockLevel(),
              "IsShopButtonAvailable");
}

void CurrencyPanel::OpenShop() const {
  // A locked shop ignores the call without a notice, unlike the buttons that go through
  // CheckUnlocked.
  if (isShopButtonAvailable_) UIViews::Shop.Show([](ShopPopupProperties& shop) { shop.source = "currency_icon"; });
}

void LevelBottomPanel::Describe(Class<LevelBottomPanel>& c) {
  c.Base<UIPanel>();
  c.Field("upgradePlantButton", &LevelBottomPanel::upgradePlantButton_);
  c.Field("productionButton", &LevelBottomPanel::productionButton_);
  // The seed and boosters buttons are switched on and off here, but none of the actions below
  // serves them.
  c.Field("seedButton", &LevelBottomPanel::seedButton_);
  c.Field("metaFarmButton", &LevelBottomPanel::metaFarmButton_);
  c.Field("warehouseButton", &LevelBottomPanel::warehouseButton_);
  c.Field("boostersButton", &LevelBottomPanel::boostersButton_);
  c.Field("birdhouseButton", &LevelBottomPanel::birdhouseButton_);
  c.Action("OpenPlantUpgradePopup", &LevelBottomPanel::OpenPlantUpgradePopup);
  c.Action("OpenWarehousePopup", &LevelBottomPanel::OpenWarehousePopup);
  c.Action("OpenFarmUpgrade", &LevelBottomPanel::OpenFarmUpgrade);
  c.Action("OpenProductionPopup", &LevelBottomPanel::OpenProductionPopup);
  c.Action("OpenBirdsPopup", &LevelBottomPanel::OpenBirdsPopup);
}

void LevelBottomPanel::OnPropertiesSet() {
  using enum BottomPanelItems;
  // With items at 36, which is Seed (4) plus Boosters (32), those two buttons are active and the
  // other five are switched off.
  ShowParts(Properties().items, {{UpgradePlant, upgradePlantButton_},
                                 {Production, productionButton_},
                                 {Seed, seedButton_},
                                 {MetaFarm, metaFarmButton_},
                                 {Warehouse, warehouseButton_},
                                 {Boosters, boostersButton_},
                                 {BirdHouse, birdhouseButton_}});
}

void LevelBottomPanel::OpenPlantUpgradePopup() {
  ReportClick("plant_upgrade");
  UIViews::UpgradePlant.Show();
}

void LevelBottomPanel::OpenWarehousePopup() {
  ReportClick("warehouse");
  UIViews::Warehouse.Show();
}

void LevelBottomPanel::OpenFarmUpgrade() {
  // Reported before the level check, so taps on a locked button are counted too. The production
  // and birds handlers keep the same order.
  ReportClick("farm_upgrade");
  // No popup here: the handler just sets the state, which BackToTheFarm in the meta panels sets
  // back to false.
  if (CheckUnlocked(MetaCtx().dynamicConstants().metaFarmUnlockLevel)) GameCtx().setMetaFarmState(true);
}

void LevelBottomPanel::OpenProductionPopup() {
  ReportClick("production");
  if (CheckUnlocked(ConfigCtx().productionConfig().unlockLevel)) UIViews::Production.Show();
}

void LevelBottomPanel::OpenBirdsPopup() {
  ReportClick("birds");
  // The shift becomes the x part of the notice's offset, moving it a quarter unit to the negative
  // side.
  if (CheckUnlocked(BirdExtensions::GetBirdUnlockLevel(), -0.25f)) UIViews::Birds.Show();
}

void MainScreenPanel::Describe(Class<MainScreenPanel>& c) {
  c.Base<UIPanel>();
  c.Action("OpenSettingsPopup", [](MainScreenPanel&) { UIViews::Settings.Show(); });
}

void MetaTopPanel::Describe(Class<MetaTopPanel>& c) {
  c.Base<UIPanel>();
  c.Action("BackToTheFarm", [](MetaTopPanel&) { GameCtx().setMetaFarmState(false); });
  c.Action("OpenInfoPopup", [](MetaTopPanel&) { UIViews::MetaFarmSetInfo.Show(); });
}

void MetaBottomPanel::Describe(Class<MetaBottomPanel>& c) {
  c.Base<UIPanel>();
  c.Action("BackToTheFarm", [](MetaBottomPanel&) { GameCtx().setMetaFarmState(false); });
}

}  // namespace kivo
