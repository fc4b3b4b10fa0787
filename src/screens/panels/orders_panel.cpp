/*
 * Keeps a row of cards in step with the open orders. On appearing, the panel subscribes a listener
 * entity and rebuilds the row; from then on AddCard and OnAnyOrderRemoved follow single orders.
 * orderMap_ finds a card by creation index and forgets it as soon as it starts to leave, while
 * listController_ holds it until its disappear clip has ended.
 */
#include "screens/panels/orders_panel.h"

#include "engine/motion/animator.h"
#include "engine/widgets/scroll_view.h"
#include "frame/services/app_services.h"
#include "frame/services/engine_host_service.h"
#include "meta/orders/order_view_models.h"
#include "screens/panels/panel_parts.h"

namespace kivo {
namespace {

constexpr int kMaxCentredCards = 3;

Routine CallAfter(float seconds, Ref<UIOrderAnimation> card, Completion action) {
  if (seconds > 0) co_await Seconds(seconds);
  // The wait does not run on the card, so the card may be gone by now; its completion is then
  // dropped.
  if (card) action();
}

}  // namespace

void UIOrderAnimation::Describe(Class<UIOrderAnimation>& c) {
  c.Field("anim", &UIOrderAnimation::anim_);
  c.Field("appearClipName", &UIOrderAnimation::appearClipName_);
  c.Field("disappearClipName", &UIOrderAnimation::disappearClipName_);
}

// The wait runs on the host, since the row can be switched off while a card leaves.
void UIOrderAnimation::Play(const std::string& clipName, Completion onComplete) {
  // Done even when the new clip has no completion, or the wait of the old clip would still fire
  // during the new one.
  Cancel();
  anim_->Restart(clipName);
  if (onComplete)
    waiting_ = AppServices::EngineHost().AttachRoutine(CallAfter(anim_->Length(clipName), this, std::move(onComplete)));
}

void OrdersPanel::Describe(Class<OrdersPanel>& c) {
  c.Base<UIPanel>();
  c.Field("listController", &OrdersPanel::listController_);
  c.Field("content", &OrdersPanel::content_);
  c.Field("scrollRect", &OrdersPanel::scrollRect_);
  c.Field("orderPanel", &OrdersPanel::orderPanel_);
  c.Field("butterflyEventPanel", &OrdersPanel::butterflyEventPanel_);
  c.Field("shopButton", &OrdersPanel::shopButton_);
  c.Field("plotPanel", &OrdersPanel::plotPanel_);
  c.Field("eventContainer", &OrdersPanel::eventContainer_);
  c.Field("timedEventPanel", &OrdersPanel::timedEventPanel_);
}

void OrdersPanel::OnPropertiesSet() {
  using enum OrderPanelItems;
  ShowParts(Properties().items, {{Orders, orderPanel_},
                                 {ButterflyEvent, butterflyEventPanel_},
                                 {Shop, shopButton_},
                                 {Plot, plotPanel_},
                                 {EventContainer, eventContainer_},
                                 {TimedEvent, timedEventPanel_}});
}

void OrdersPanel::OnBeforeAppear() {
  listener_ = GameCtx().CreateEntity();
  listener_->AddAnyOrderListener(this);
  listener_->AddAnyOrderRemovedListener(this);

  ClearCards();
  auto orders = OrderExtensions::OpenOrders().ToVector();
  // Cards are added in the order of this list, so the sort is what puts the oldest first.
  std::ranges::sort(orders, {}, [](const GameEntityRef& order) { return order->CreationIndex(); });
  for (GameEntity& order : orders) AddCard(order);
  // AddCard aligns after each card; this call covers a row that starts empty.
  AlignRow();
}

void OrdersPanel::OnAfterDisappear() {
  ClearCards();
  listener_.Reset();
}

void OrdersPanel::AddCard(GameEntity& order) {
  // A repeated event for an order that already has a card adds no second one.
  if (orderMap_.contains(order.CreationIndex())) return;
  ListElementHandle& card = listController_->AddElement();
  orderMap_[order.CreationIndex()] = &card;
  card.OnDestroy([](Object& instance) {
    // A pending Hide completion holds a pointer to this card's handle, so it must not run once the
    // card is gone.
    instance.Get<UIOrderAnimation>().Cancel();
    instance.Get<OrderViewModel>().Destroy();
  });
  card.Instance().Get<OrderViewModel>().Initialize(GameEntityRef(order));
  card.Instance().Get<UIOrderAnimation>().Show();
  AlignRow();
}

void OrdersPanel::OnAnyOrderRemoved(GameEntity& order) {
  // Taken out before the clip starts, so a second removal event for the same order finds nothing
  // and cannot start another Hide.
  const auto leaving = orderMap_.extract(order.CreationIndex());
  if (!leaving) return;
  ListElementHandle* const card = leaving.mapped();
  card->Instance().Get<UIOrderAnimation>().Hide([this, card] {
    listController_->RemoveElement(*card);
    // A leaving card still counts in Length, so the row is aligned only after its removal.
    AlignRow();
  });
}

void OrdersPanel::ClearCards() {
  listController_->ClearList();
  orderMap_.clear();
}

void OrdersPanel::AlignRow() {
  // Three cards give x = 0.5, a centred row that is not elastic; a fourth gives x = 0, a row that
  // starts at the left edge and scrolls elastically. The y values are kept as they are.
  const bool scrolls = listController_->Length() > kMaxCentredCards;
  const float x = scrolls ? 0 : 0.5f;
  content_->SetPivot({x, content_->Pivot().y});
  content_->SetAnchors({x, content_->AnchorMin().y}, {x, content_->AnchorMax().y});
  scrollRect_->SetElastic(scrolls);
}

}  // namespace kivo
