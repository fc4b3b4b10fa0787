/*
 * Collects the ids of the stored items before the popup appears and gives each card its texts,
 * picture and amount. The popup offers the ids as a property, and a PlantViewModel initialised
 * with one id looks up the rest in the config and the warehouse.
 */
#include "screens/popups/warehouse_popup.h"

#include "entities/contexts.h"
#include "frame/config/config_manager.h"
#include "frame/view/sprite_loader.h"
#include "meta/warehouse/warehouse_extensions.h"

namespace kivo {

void WarehousePopup::Describe(Class<WarehousePopup>& c) {
  c.Base<UIPopup>();
  c.Property("Plants", &WarehousePopup::plants_);
  c.Property("IsEmpty", &WarehousePopup::IsEmpty);
}

void WarehousePopup::OnBeforeAppear() {
  // Without this, a second appearance would list each id twice.
  plants_.clear();
  for (const auto& [id, amount] : MetaCtx().warehouse().plants) {
    // PlantViewModel reads the config of its id unconditionally, so ids without one are dropped
    // here. The amount is not tested: an entry of 0 still gets a card.
    if (ConfigManager::HasConfig(id)) plants_.push_back(id);
  }
  // IsEmpty is computed from the list, so it has to be announced together with it.
  OnPropertyChanged("Plants", "IsEmpty");
}

void PlantViewModel::Describe(Class<PlantViewModel>& c) {
  c.Base<ViewModelBase>();
  c.Property("Name", &PlantViewModel::name_);
  c.Property("Description", &PlantViewModel::description_);
  c.Property("Sprite", &PlantViewModel::sprite_);
  c.Property("CurrentWarehouseAmount", &PlantViewModel::currentWarehouseAmount_);
}

void PlantViewModel::Initialize(const Value& arg) {
  // A null argument leaves the fields as they were.
  if (arg.IsNull()) return;
  const std::string id = arg.ToText();
  const auto& info = ConfigManager::GetConfig(id)->info();
  SetProperty(name_, info.name, "Name");
  SetProperty(description_, info.description, "Description");
  SetProperty(sprite_, SpriteLoader::GetSprite(info.image), "Sprite");
  SetProperty(currentWarehouseAmount_, WarehouseExtensions::CountInWarehouse(id), "CurrentWarehouseAmount");
}

}  // namespace kivo
