// Which parts of the head-up panels are switched on. Data gives a set of flags as a list of names: ["Gold", "Level"].
#pragma once

#include "core/flags.h"
#include "ui/framework/ui_properties.h"

namespace kivo {

struct CurrencyPanelProperties : UIPanelProperties {
  enum class Currency { Star = 1, Gold = 2, Diamond = 4, Level = 8, EventInfo = 16 };
  static void Describe(Class<CurrencyPanelProperties>& c);

  Currency currencies = Flags(Currency::Star, Currency::Gold, Currency::Diamond);
  bool isButtonsInteractable = true;
};

enum class BottomPanelItems {
  UpgradePlant = 1,
  Production = 2,
  Seed = 4,
  MetaFarm = 8,
  Warehouse = 16,
  Boosters = 32,
  BirdHouse = 64,
  All = 127,
};

struct LevelBottomPanelProperties : UIPanelProperties {
  static void Describe(Class<LevelBottomPanelProperties>& c);

  BottomPanelItems items = BottomPanelItems::All;
};

enum class OrderPanelItems {
  Orders = 1,
  ButterflyEvent = 2,
  Shop = 4,
  Plot = 8,
  EventContainer = 16,
  TimedEvent = 32,
  All = 63,
};

struct OrderPanelItemsProperties : UIPanelProperties {
  static void Describe(Class<OrderPanelItemsProperties>& c);

  OrderPanelItems items = OrderPanelItems::All;
};

}  // namespace kivo
