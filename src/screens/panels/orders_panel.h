// The row of order cards, oldest first, and the buttons beside the board. Filling an order does not go through the
// panel: it only follows the orders that come and go.
#pragma once

#include <map>

#include "entities/contexts.h"
#include "frame/pools/list_controller.h"
#include "screens/panels/panel_properties.h"
#include "ui/framework/ui_panel.h"

namespace kivo {

class Animator;
class ScrollView;

// How a card enters and leaves. Its clips change its width, and the row's layout slides the others along.
class UIOrderAnimation final : public Component {
 public:
  static void Describe(Class<UIOrderAnimation>& c);

  // The completion is dropped when another clip starts, or the card is taken out of the row.
  void Show(Completion onAnimationComplete = {}) { Play(appearClipName_, std::move(onAnimationComplete)); }
  void Hide(Completion onAnimationComplete = {}) { Play(disappearClipName_, std::move(onAnimationComplete)); }
  void Cancel() { waiting_.Stop(); }

 private:
  void Play(const std::string& clipName, Completion onComplete);

  Ref<Animator> anim_;
  std::string appearClipName_;
  std::string disappearClipName_;
  RoutineHandle waiting_;
};

class OrdersPanel final : public UIPanel<OrderPanelItemsProperties>,
                          public IAnyOrderListener,
                          public IAnyOrderRemovedListener {
 public:
  static void Describe(Class<OrdersPanel>& c);

  void OnAnyOrder(GameEntity& order, const OrderedMap<std::string, int>&, double, double) override { AddCard(order); }
  void OnAnyOrderRemoved(GameEntity& order) override;

 private:
  void OnPropertiesSet() override;
  void OnBeforeAppear() override;
  void OnAfterDisappear() override;

  void AddCard(GameEntity& order);
  void ClearCards();
  void AlignRow();

  Ref<ListController> listController_;
  Ref<RectTransform> content_;
  Ref<ScrollView> scrollRect_;
  Ref<Object> orderPanel_, butterflyEventPanel_, shopButton_, plotPanel_, eventContainer_, timedEventPanel_;

  std::map<int, ListElementHandle*> orderMap_;  // by creation index; without the cards that are leaving
  ScopedEntity<GameEntity> listener_;
};

}  // namespace kivo
