/*
 * Keeps the list that ties widgets to their owner, and the state a widget's object holds between
 * Show and Hide. Owner and widget refer to each other by unique id. Removing a widget only marks
 * its entity as destroyed, and ContextUISystem then takes its object away.
 */
#include "board/widgets/context_ui.h"

#include "board/game/unique_id.h"
#include "engine/object/rect_transform.h"
#include "entities/contexts.h"

namespace kivo {

GameEntity& ContextUIExtensions::AddContextUI(GameEntity& owner, const std::string& path) {
  GameEntity& widget = GameCtx().CreateEntity();
  widget.AddContextUIObject(owner.uniqueId().id, path);
  widget.AddUniqueId(NewUniqueId());
  if (!owner.hasAssignedContextUIs()) owner.AddAssignedContextUIs({});
  owner.assignedContextUIs().data.push_back({.pathToPrefab = path, .uid = widget.uniqueId().id});
  // push_back changes the component in place, so the change has to be announced by hand.
  owner.NotifyAssignedContextUIsChanged();
  return widget;
}

void ContextUIExtensions::RemoveContextUI(GameEntity& owner, const std::string& path) {
  if (!owner.hasAssignedContextUIs()) return;
  std::vector<ContextUIData>& widgets = owner.assignedContextUIs().data;
  const auto last = std::ranges::find(widgets.rbegin(), widgets.rend(), path, &ContextUIData::pathToPrefab);
  if (last == widgets.rend()) return;
  if (const GameEntityRef widget = GameCtx().GetEntityWithUniqueId(last->uid)) widget->setDestroyed(true);
  // A reverse iterator's base is one past its element, hence the step: with A, B, A, the A at
  // index 2 is erased.
  widgets.erase(std::next(last).base());
}

bool ContextUIExtensions::HasContextUI(GameEntity& owner, const std::string& path) {
  return owner.hasAssignedContextUIs() &&
         std::ranges::count(owner.assignedContextUIs().data, path, &ContextUIData::pathToPrefab) > 0;
}

void ContextUIObject::Show(GameEntity& owner) {
  gameEntity_ = owner;
  Owner().SetActive(true);
  OnShow();
}

void ContextUIObject::Hide() {
  // OnHide comes first, while gameEntity_ and the subscriptions are still there.
  OnHide();
  subscriptions_.clear();
  gameEntity_ = {};
}

// Measured against the container, which fills the screen whatever its shape.
void ContextUIObject::RePosition(Vec2 viewportPoint) {
  Owner().SetLocalPosition(Owner().Parent()->Rectangle().LocalRect().PointAt(viewportPoint));
}

void ContextUIAnchorObject::Describe(Class<ContextUIAnchorObject>& c) {
  c.Field("position", &ContextUIAnchorObject::position_);
}
void ContextUIAnchorObject::RegisterListeners(GameEntity& entity) { entity.ReplaceContextUIAnchor(position_); }

}  // namespace kivo
