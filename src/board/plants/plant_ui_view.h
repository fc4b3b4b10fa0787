// One plant's card in the list of upgrades. The list reuses it for one plant after another.
#pragma once

#include <array>

#include "engine/draw/sprite.h"
#include "ui/binding/view_model.h"

namespace kivo {

class UIHighlighter;

class PlantUIView final : public ViewModelBase {
 public:
  static void Describe(Class<PlantUIView>& c);

  void BindData(const std::string& plantId) { Initialize(plantId); }
  void Initialize(const Value& arg) override;  // without an id, the card keeps its plant
  void UpdateContent();

  void UpgradePlant();
  void OpenFarmsPopup();

 private:
  void UpdateTheme();
  void UpdateCurrencyContent();

  Ref<UIHighlighter> highlighter_;  // takes the id "upgrade_" and the plant's

  std::string plantConfigId_;
  std::string name_;
  Sprite image_;
  int level_ = 0;
  int unlockLevel_ = 0;
  int plotLevel_ = 0;  // the plot that would allow the next level
  int harvestAmount_ = 0;
  int currentWarehouseAmount_ = 0;
  bool isLocked_ = false;
  bool isMaxedOut_ = false;
  bool isPlotMaxedOut_ = false;
  bool canUpgrade_ = false;
  std::string upgradePrice_;
  std::string costCurrency_;
  std::array<Color, 4> panelColors_;
  std::array<Color, 4> buttonColors_;
};

}  // namespace kivo
