/*
 * Puts tutorial objects over the things they talk about. The followers look their target up again
 * in each late update, so they keep up when it moves or is replaced, while the steps place or
 * scale their owner when Enter is called. Targets come from entity groups or from UI modules, and
 * nothing found is kept between calls.
 */
#include "screens/tutorial/steps/placement_steps.h"

#include "core/singleton.h"
#include "engine/object/rect_transform.h"
#include "engine/object/screen.h"
#include "entities/contexts.h"
#include "frame/services/app_services.h"
#include "frame/services/engine_host_service.h"
#include "screens/tutorial/highlight_module.h"
#include "ui/framework/ui_control_module.h"
#include "ui/framework/ui_target_module.h"

namespace kivo {

template <Followed Kind>
void EntityFollower<Kind>::OnLateUpdate() {
  // The last branch takes whatever is neither Bird nor Building, so EventItem follows Butterfly
  // entities, and a new enumerator would too until it gets a branch here.
  const auto& kind = Kind == Followed::Bird       ? GameMatcher::Bird
                     : Kind == Followed::Building ? GameMatcher::Building
                                                  : GameMatcher::Butterfly;
  // Asking for Position as well makes the read below valid. When the group is empty, the owner
  // stays where it was last put.
  const GameEntityRef first = GameCtx().GetGroup(GameMatcher::AllOf(kind, GameMatcher::Position)).First();
  if (first) Owner().SetPosition(Vec2(first->position().value));
}

// OnLateUpdate is defined in this file only, so a kind must be instantiated here before other
// files can link against it.
template class EntityFollower<Followed::Bird>;
template class EntityFollower<Followed::Building>;
template class EntityFollower<Followed::EventItem>;

void UIFollower::Describe(Class<UIFollower>& c) { c.Field("id", &UIFollower::id_); }

// A highlighter serves as a target too: the cards that lists and popups make at run time carry only those.
void UIFollower::OnLateUpdate() {
  const UITargetModule* const targets = UIManager::FindModule<UITargetModule>();
  const Object* target = targets ? targets->GetTransform(id_) : nullptr;
  // Once a target is found the ternary gives null and this search is skipped, so a target wins
  // over a highlighter with the same id.
  if (const HighlightModule* highlights = target ? nullptr : UIManager::FindModule<HighlightModule>()) {
    if (const UIHighlighter* highlighter = highlights->FindHighlighter(id_)) target = &highlighter->Owner();
  }
  if (target) Owner().SetPosition(Vec2(target->Position()));
  // A hand that points at nothing misleads: it waits while its target is hidden, as in a closed panel.
  const bool shown = !target || target->IsActiveInHierarchy();
  // With no target the children are shown, at the last position set. The owner's own active state
  // is left alone.
  for (Object* child : Owner().Children()) child->SetActive(shown);
}

void OrderHighlighter::Enter(const std::string&) {
  constexpr Vec2 kLift{0, 65};
  const GameEntityRef order = GameCtx().GetGroup(GameMatcher::AllOf(GameMatcher::Order, GameMatcher::Product)).First();
  for (IOrderCard* card : UIManager::GetModule<UIControlModule>()->Owner().FindAllInChildren<IOrderCard>()) {
    // The loop does not stop at a match, so the last matching card decides. The cast to a
    // reference throws if a card is not also a Component.
    if (order && card->OrderId() == order->uniqueId().id)
      Owner().SetPosition(dynamic_cast<Component&>(*card).Owner().Position());
  }
  RectTransform& rectangle = Owner().Rectangle();
  // The lift has to come after SetPosition, which would otherwise overwrite it.
  rectangle.SetAnchoredPosition(rectangle.AnchoredPosition() + kLift);
}

void ResizeForWorld::Enter(const std::string&) {
  constexpr float kCameraSize = 6.32f, kReferenceAspect = 0.5625f, kAuthoredSize = 8;
  // At an aspect of 0.5625 or wider the size stays 6.32, a scale of 0.79. At 0.45 it is 1.25 *
  // 6.32 = 7.9, a scale of 0.9875.
  const float size = std::max(kCameraSize, kReferenceAspect / Singleton<Screen>().Aspect() * kCameraSize);
  Owner().SetLocalScale(Vec3(size / kAuthoredSize, size / kAuthoredSize, 0));
}

void SetWorldPosition::Describe(Class<SetWorldPosition>& c) {
  c.Field("worldPosition", &SetWorldPosition::worldPosition_);
  c.Field("frameDelay", &SetWorldPosition::frameDelay_);
}

void SetWorldPosition::Enter(const std::string&) {
  // The lambda holds this and not a copy of the position, so worldPosition_ is read when the
  // delayed call runs.
  AppServices::EngineHost().DelayedCallByFrame(*this, static_cast<float>(frameDelay_),
                                               [this] { Owner().SetPosition(worldPosition_); });
}

}  // namespace kivo
