/*
 * Decides in each cleanup pass which widgets have an object and where it stands. A changed camera
 * view updates the whole group of owners; otherwise only those collected as moved are updated. An
 * owner's position becomes a point in the view, and that point makes its widgets appear, follow or
 * go back to the pool. Owners and widgets that are leaving are dealt with afterwards.
 */
#include "board/widgets/context_ui_system.h"

#include "board/widgets/context_ui.h"
#include "frame/pools/engine_object_pool.h"
#include "frame/util/dbg.h"
#include "screens/modules/context_ui_module.h"
#include "ui/framework/ui_camera_module.h"

namespace kivo {
namespace {

using M = GameMatcher;

// The margin keeps a widget whose owner is just past the edge: -0.05 stays, -0.1 goes.
bool IsOnScreen(Vec2 v) { return v.x > -0.1f && v.x < 1.1f && v.y > -0.1f && v.y < 1.1f; }

void Appear(GameEntity& widget, GameEntity& owner) {
  Object& object = EngineObjectPool::Instance().GetObject(Template::Load(widget.contextUIObject().pathToPrefab));
  object.SetParent(&UIManager::GetModule<ContextUIModule>()->Parent());
  // A pooled object may still have the scale and turn of its last use.
  object.SetLocalScale(1);
  object.SetLocalRotation(0);
  widget.AddActiveContextUIView(&object.Get<ContextUIObject>());
  widget.activeContextUIView().view->Show(owner);
}

void Disappear(GameEntity& widget) {
  if (!widget.hasActiveContextUIView()) return;
  ContextUIObject& view = *widget.activeContextUIView().view;
  // Hide drops the subscriptions to the owner, so it must run before the object can serve another.
  view.Hide();
  EngineObjectPool::Instance().PoolObject(view.Owner());
  widget.RemoveActiveContextUIView();
  if (widget.hasOnScreen()) widget.RemoveOnScreen();
}

}  // namespace

ContextUISystem::ContextUISystem(Contexts& contexts)
    : owners_(contexts.game().GetGroup(M::AllOf(M::AssignedContextUIs).NoneOf(M::Destroyed, M::DestroyView))) {
  const auto watch = [&](Collector& collector, const auto& matcher) {
    collector.Watch(contexts.game(), matcher.Filter(), GroupEvent::Added);
  };
  watch(movedOwners_, M::AllOf(M::AssignedContextUIs, M::Position).NoneOf(M::Destroyed, M::DestroyView));
  watch(goneOwners_, M::AllOf(M::AssignedContextUIs).AnyOf(M::Destroyed, M::DestroyView));
  // Widgets without an object are left out, as they have nothing to give back.
  watch(goneWidgets_, M::AllOf(M::ContextUIObject, M::ActiveContextUIView).AnyOf(M::Destroyed, M::DestroyView));
}

void ContextUISystem::Cleanup() {
  // The view tells of a move, a zoom and a new window size alike.
  const Rect view = Camera::ViewOf(&UIManager::GetModule<UICameraModule>()->Camera());
  const GameEntities moved(movedOwners_.Take());
  // Stores the new view while comparing the old one. The moves were taken above in either case, so
  // none are left over for the next pass.
  if (std::exchange(view_, view) != view) {
    for (GameEntity& owner : owners_.Snapshot()) UpdateEntityContextUI(owner);
  } else {
    for (GameEntity& owner : moved) {
      // The owner may have been marked as destroyed since it was collected.
      if (owners_.Contains(owner)) UpdateEntityContextUI(owner);
    }
  }
  for (GameEntity& owner : GameEntities(goneOwners_.Take())) {
    while (owner.hasAssignedContextUIs() && !owner.assignedContextUIs().data.empty()) {
      // RemoveContextUI searches from the end, so the last entry's own path finds that very entry
      // and the list shrinks from the back. The copy keeps the path apart from the element being
      // erased.
      ContextUIExtensions::RemoveContextUI(owner, std::string(owner.assignedContextUIs().data.back().pathToPrefab));
    }
  }
  // Comes after the owners, because RemoveContextUI has just marked their widgets and these are to
  // be collected in the same pass.
  for (GameEntity& widget : GameEntities(goneWidgets_.Take())) Disappear(widget);
}

void ContextUISystem::UpdateEntityContextUI(GameEntity& owner) {
  if (!owner.hasPosition()) return Dbg::LogWarning(fmt::format("Invalid entity {0}", owner.ToString()));
  const Vec2 anchor = owner.position().value + (owner.hasContextUIAnchor() ? owner.contextUIAnchor().offset : Vec3());
  // With a view from 10 to 30 across, an anchor at 15 gives (15 - 10) / 20 = 0.25.
  const Vec2 point = (anchor - view_.min) / view_.Size();
  for (size_t i = 0; i < owner.assignedContextUIs().data.size(); ++i) {
    GameEntity& widget = *GameCtx().GetEntityWithUniqueId(owner.assignedContextUIs().data[i].uid);
    if (!IsOnScreen(point)) {
      Disappear(widget);
      continue;
    }
    if (!widget.hasActiveContextUIView()) Appear(widget, owner);
    widget.ReplaceOnScreen(point);
    widget.activeContextUIView().view->RePosition(point);
  }
}

}  // namespace kivo
