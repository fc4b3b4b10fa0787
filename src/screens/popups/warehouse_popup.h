// The barn: a card for each kind of plant and product that it has held.
#pragma once

#include "engine/draw/sprite.h"
#include "ui/framework/ui_popup.h"

namespace kivo {

class WarehousePopup final : public UIPopup<> {
 public:
  static void Describe(Class<WarehousePopup>& c);

 private:
  void OnBeforeAppear() override;
  bool IsEmpty() const { return plants_.empty(); }

  std::vector<std::string> plants_;
};

// One card, initialised with its item's id.
class PlantViewModel final : public ViewModelBase {
 public:
  static void Describe(Class<PlantViewModel>& c);
  void Initialize(const Value& arg) override;

 private:
  std::string name_;
  std::string description_;
  Sprite sprite_;
  int currentWarehouseAmount_ = 0;
};

}  // namespace kivo
