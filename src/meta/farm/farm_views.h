// The farm scene: its landscape, its buildings, and the button over each that spends stars on it.
#pragma once

#include "board/views/game_element_view_controller.h"
#include "board/widgets/context_ui.h"
#include "entities/contexts.h"

namespace kivo {

class Animator;
class Text;

// Listens to two entities: the level comes from the plot and selects the landscape, the set level
// comes from the farm and decides which lots are shown.
class FarmViewController final : public GameElementViewController, public ILevelListener, public ISetLevelListener {
 public:
  static void Describe(Class<FarmViewController>& c);
  void RegisterListeners(GameEntity& entity) override;
  void DeregisterListeners(GameEntity& entity) override;
  void OnLevel(MetaEntity& plot, int level) override;
  void OnSetLevel(MetaEntity&, int) override;

 private:
  std::vector<Ref<Object>> backgrounds_;  // by plot level
};

// A component placed in the scene below the farm. It is idle until the farm controller calls
// Initialize, and OnReset makes it let go of its meta entity again.
class BuildingViewController final : public Component, public ILevelListener {
 public:
  static void Describe(Class<BuildingViewController>& c);
  void Initialize();
  void OnReset();
  void SetVisual();
  void OnLevel(MetaEntity&, int) override;
  // The widget's queued steps switch these two effects on and off; the building itself never does.
  Object& GetBuildingVfx() const { return *buildVfx_; }
  Object& GetBuildingFinalizedVfx() const { return *buildFinalizedVfx_; }

 private:
  std::string id_;
  Ref<Animator> animator_;
  std::vector<Ref<Object>> visuals_;  // by level
  Ref<Object> buildVfx_;
  Ref<Object> buildFinalizedVfx_;
  MetaEntityRef metaEntity_;
  Subscription level_;
};

// Pooled, so its members belong to the building served at the moment, except canClick_, which
// lasts through a purchase. Work that outlives a showing must capture what it needs.
class BuildingContextUIController final : public ContextUIObject,
                                          public ICurrencyListener,
                                          public ILevelListener,
                                          public ISetLevelListener {
 public:
  static void Describe(Class<BuildingContextUIController>& c);
  void OnPurchase();
  void OnCurrency(MetaEntity&, double) override { ShowPrice(); }
  // Refreshes the price alone. Whether the button shows is left to SetContent, so a change of
  // level does not bring buttons back in the middle of a purchase.
  void OnLevel(MetaEntity&, int) override { ShowPrice(); }
  void OnSetLevel(MetaEntity&, int) override { SetContent(); }

 private:
  void OnShow() override;
  // The null reference marks a widget that serves no building; ShowPrice and SetContent check for
  // it.
  void OnHide() override { metaEntity_ = {}; }
  double Price() const;
  void ShowPrice();
  void SetContent();
  void QueueStars(double price);
  void QueueConstruction(double price);
  std::vector<BuildingContextUIController*> AllWidgets() const;

  Ref<Object> button_;
  Ref<Text> text_;
  MetaEntityRef metaEntity_;
  bool canClick_ = true;
};

}  // namespace kivo
