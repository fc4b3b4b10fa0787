/*
 * Reports the closing of a booster's popup, and prepares the offer of the pack that speeds up
 * seeds. The offer reads its pack from the configuration each time it appears, and listens for the
 * purchase from then until it starts to disappear.
 */
#include "screens/popups/booster_popups.h"

#include "entities/contexts.h"
#include "frame/config/config_manager.h"
#include "frame/services/game_services.h"
#include "services/game/analytics_handler_service.h"
#include "ui/framework/ui_control_module.h"

namespace kivo {

void BoosterPopup::Describe(Class<BoosterPopup>& c) {
  c.Base<UIPopup>();
  c.Action("OnClose", &BoosterPopup::OnClose);
}

void BoosterPopup::OnClose() {
  Close();
  GameServices::AnalyticsHandler().SendBoosterEvent(booster_.Id(), "popup_close");
}

void SeedSpawnDecreasePopup::Describe(Class<SeedSpawnDecreasePopup>& c) {
  c.Base<UIPopup>();
  c.Property("PackId", &SeedSpawnDecreasePopup::packId_);
  c.Property("Name", &SeedSpawnDecreasePopup::name_);
  c.Action("CloseAllPopups", &SeedSpawnDecreasePopup::CloseAllPopups);
}

void SeedSpawnDecreasePopup::CloseAllPopups() { Manager().HideAllPopups(); }

void SeedSpawnDecreasePopup::OnBeforeAppear() {
  packId_ = ConfigCtx().plantSpawnConfig().decreasedSpawnPack;
  // Opening the offer is enough to make its pack the shop's last selected item, whether or not the
  // player goes on to the shop.
  MetaCtx().stats().data.shopLastSelectedItem = packId_;
  name_ = ConfigManager::GetConfig(packId_)->info().name;
  OnPropertyChanged("PackId", "Name");
  metaListener_ = MetaCtx().CreateEntity();
  metaListener_->AddAnyPermanentSeedSpawnDecreaseListener(this);
}

}  // namespace kivo
