// The panels that frame the board and the farm. They switch their parts and open popups; what the parts show is left
// to the view models in their templates.
#pragma once

#include "entities/contexts.h"
#include "screens/panels/panel_properties.h"
#include "ui/framework/ui_panel.h"

namespace kivo {

class CurrencyPanel final : public UIPanel<CurrencyPanelProperties>, public IAnyPlayerLevelListener {
 public:
  static void Describe(Class<CurrencyPanel>& c);

  void OnAnyPlayerLevel(MetaEntity&, int) override { CheckShop(); }
  void OpenShop() const;

 private:
  void OnPropertiesSet() override;
  void OnBeforeAppear() override;
  void OnAfterDisappear() override { listener_.Reset(); }
  void CheckShop();

  Ref<Object> star_, gold_, diamond_, level_, eventInfo_;
  bool isShopButtonAvailable_ = false;
  ScopedEntity<MetaEntity> listener_;
};

// A button whose feature is still locked says so and does nothing else.
class LevelBottomPanel final : public UIPanel<LevelBottomPanelProperties> {
 public:
  static void Describe(Class<LevelBottomPanel>& c);

  void OpenPlantUpgradePopup();
  void OpenWarehousePopup();
  void OpenFarmUpgrade();
  void OpenProductionPopup();
  void OpenBirdsPopup();

 private:
  void OnPropertiesSet() override;

  Ref<Object> upgradePlantButton_, productionButton_, seedButton_, metaFarmButton_, warehouseButton_, boostersButton_,
      birdhouseButton_;
};

class LevelTopPanel final : public UIPanel<> {
 public:
  static void Describe(Class<LevelTopPanel>& c) { c.Base<UIPanel>(); }
};

class MainScreenPanel final : public UIPanel<> {
 public:
  static void Describe(Class<MainScreenPanel>& c);
};

class MetaTopPanel final : public UIPanel<> {
 public:
  static void Describe(Class<MetaTopPanel>& c);
};

class MetaBottomPanel final : public UIPanel<> {
 public:
  static void Describe(Class<MetaBottomPanel>& c);
};

}  // namespace kivo
