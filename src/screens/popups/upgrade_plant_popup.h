// Every plant of the current world as an upgrade card. It opens near the one that is best to upgrade next.
#pragma once

#include "engine/widgets/recycled_list.h"
#include "entities/contexts.h"
#include "entities/listeners.h"
#include "screens/popups/properties/unit_upgrade_popup_properties.h"
#include "ui/framework/ui_popup.h"

namespace kivo {

class UpgradePlantPopup final : public UIPopup<>,
                                public IRecycledListSource,
                                public IAnyPlayerLevelListener,
                                public IAnyCurrencyListener {
 public:
  static void Describe(Class<UpgradePlantPopup>& c);

  // Of the plants that can be upgraded now, the one of the lowest level, and of those the cheapest. Without any, the
  // player's level stands in, as later levels bring later plants.
  static int FocusIndex(const std::vector<std::string>& plants);

  int GetCellCount() const override { return static_cast<int>(plants_.size()); }
  void SetCell(Object& cell, int index) override;

  void OnAnyPlayerLevel(MetaEntity&, int) override { RefreshCards(); }
  void OnAnyCurrency(MetaEntity& currency, double) override;

 private:
  void OnBeforeAppear() override;
  void OnAfterEnabled() override;
  void OnBeforeDisappear() override;
  void RefreshCards();

  Ref<RecycledList> scrollRect_;
  std::vector<std::string> plants_;
  ScopedEntity<MetaEntity> metaListener_;
};

// The frame for upgrading one unit, which its properties name. Its template supplies all that it shows.
class UnitUpgradePopup final : public UIPopup<UnitUpgradePopupProperties> {
 public:
  static void Describe(Class<UnitUpgradePopup>& c) { c.Base<UIPopup>(); }
};

}  // namespace kivo
