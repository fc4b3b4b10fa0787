/*
 * Keeps the scene tree: links objects to parents and siblings, spreads activity downwards and
 * works out world placement on demand. Siblings returns the stage's root list for an object
 * without a parent, so roots and children go through the same code. Placement setters only mark a
 * subtree as moved, and LocalToWorld rebuilds a matrix when it is next read. Activity is spread at
 * once instead, and components are called after the flags have settled. Destruction is handed to
 * the stage.
 */
#include "engine/object/object.h"

#include <algorithm>

#include "core/scope_exit.h"
#include "core/singleton.h"
#include "engine/object/rect_transform.h"
#include "engine/object/stage.h"

namespace kivo {
namespace {

// Compares names from the last one upwards: for "Buy/Label" the object must be "Label" and its
// parent "Buy". Without a slash, npos + 1 wraps to 0 and the whole remaining text is compared.
bool PathEndsIn(const Object* object, std::string_view pathEnd) {
  for (; object; object = object->Parent()) {
    const size_t slash = pathEnd.rfind('/');
    if (object->Name() != pathEnd.substr(slash + 1)) return false;
    if (slash == std::string_view::npos) return true;
    pathEnd = pathEnd.substr(0, slash);
  }
  return false;
}

Object* FindTagged(std::span<Object* const> objects, std::string_view tag) {
  for (Object* object : objects) {
    // Skips the whole subtree, since nothing below an inactive object is active in the hierarchy.
    if (!object->IsActive()) continue;
    if (Object* found = object->Tag() == tag ? object : FindTagged(object->Children(), tag)) return found;
  }
  return nullptr;
}

}  // namespace

Object& Object::Create(std::string name, Object* parent) {
  if (parent && parent->dying_) throw Error("'{}' cannot be made under {}, which is destroyed", name, parent->Path());
  Object& object = *new Object(std::move(name));
  object.parent_ = parent;
  object.activeInHierarchy_ = !parent || parent->activeInHierarchy_;
  object.Siblings().push_back(&object);
  object.NotifyParent();
  return object;
}

Object::~Object() {
  for (Object* child : children_) delete child;
  for (auto it = components_.rbegin(); it != components_.rend(); ++it) delete *it;
}

Object* Object::FindWithTag(std::string_view tag) { return FindTagged(Roots(), tag); }
std::span<Object* const> Object::Roots() { return Singleton<Stage>().roots_; }
void Object::Destroy() { Singleton<Stage>().doomed_.emplace_back(this); }
void Object::DestroyNow() { Singleton<Stage>().Destroy(*this); }
void Object::Remove(Component& component) { Singleton<Stage>().Destroy(component); }
std::string Object::Path() const { return parent_ ? parent_->Path() + '/' + name_ : name_; }

void Object::SetActive(bool active) {
  if (active == active_) return;
  active_ = active;
  RefreshActive();
  NotifyParent();
}

// All flags change first, then everything wakes, then everything is enabled: each callback sees a consistent tree.
void Object::RefreshActive() {
  // The stage's buffer is shared by nested calls: a callback that switches another object appends
  // behind this call's entries and cuts its own off again. Entries are reached by index because
  // such growth can move the storage.
  std::vector<Component*>& affected = Singleton<Stage>().scratch_;
  const size_t first = affected.size();
  const ScopeExit release([&] { affected.resize(first); });
  SpreadActive(affected);
  const size_t last = affected.size();
  for (size_t i = first; i < last; ++i) affected[i]->Wake();
  for (size_t i = first; i < last; ++i) affected[i]->Reconcile();
}

void Object::SpreadActive(std::vector<Component*>& affected) {
  const bool active = active_ && (!parent_ || parent_->activeInHierarchy_);
  // An unchanged flag ends the descent, because the flags below depend on it and on their own
  // unchanged settings. A child switched off by itself thus keeps its subtree untouched when its
  // parent wakes.
  if (active == activeInHierarchy_) return;
  activeInHierarchy_ = active;
  affected.insert(affected.end(), components_.begin(), components_.end());
  for (Object* child : children_) child->SpreadActive(affected);
}

void Object::Notify(const char* name, void (Component::*callback)()) {
  // The size is read anew on each pass, since a callback may add or remove components.
  for (size_t i = 0; i < components_.size(); ++i) {
    if (components_[i]->running_) components_[i]->Call(name, callback);
  }
}

void Object::NotifyParent() {
  if (parent_) parent_->Notify("OnChildrenChanged", &Component::OnChildrenChanged);
}

std::vector<Object*>& Object::Siblings() const { return parent_ ? parent_->children_ : Singleton<Stage>().roots_; }

void Object::SetParent(Object* parent, Keep keep) {
  if (parent == parent_ || dying_) return;
  // IsWithin also holds for the object itself, so this rules out every cycle.
  if (parent && (parent->dying_ || parent->IsWithin(*this)))
    throw Error("{} cannot go under {}", Path(), parent->Path());
  // World values must be read before the parent changes; afterwards they would be worked out
  // through the new one.
  const Vec3 position = Position();
  const Vec2 scale = Scale();
  const float rotation = Rotation();
  const Vec2 size = rectangle_ ? rectangle_->Size() : Vec2();

  std::erase(Siblings(), this);
  NotifyParent();
  parent_ = parent;
  Siblings().push_back(this);
  MarkMoved();
  if (rectangle_) rectangle_->Refresh();
  if (keep == Keep::World) {
    const Vec2 inherited = parent ? parent->Scale() : Vec2(1);
    // A world scale of 2 under a parent of scale 0.5 becomes a local 4. Under a scale of zero no
    // quotient exists, and the local scale stays as it is.
    if (inherited.x != 0 && inherited.y != 0) SetLocalScale(scale / inherited);
    SetLocalRotation(rotation - (parent ? parent->Rotation() : 0));
    if (rectangle_) rectangle_->SetSize(size);
    SetPosition(position);
  }
  // Comes after placement, so components that wake here already find the object in its new place.
  RefreshActive();
  NotifyParent();
  Notify("OnParentChanged", &Component::OnParentChanged);
}

bool Object::IsWithin(const Object& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

Object& Object::Child(int index) const {
  if (index < 0 || index >= std::ssize(children_)) throw Error("{} has no child {}", Path(), index);
  return *children_[index];
}

int Object::SiblingIndex() const { return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin()); }

void Object::SetSiblingIndex(int index) {
  std::vector<Object*>& siblings = Siblings();
  // The object is taken out before the index is clamped, so the index counts places among the
  // others: in A, B, C, moving A to 1 gives B, A, C.
  if (std::erase(siblings, this) == 0) return;
  siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
  NotifyParent();
}

Object* Object::FindDescendant(std::string_view pathEnd) const {
  // The queue makes the search breadth first, which is why the shallowest match wins. PathEndsIn
  // climbs by parent, so the leading names of a path may also match this object or its ancestors.
  std::vector<Object*> queue = children_;
  for (size_t i = 0; i < queue.size(); ++i) {
    Object* const object = queue[i];
    if (PathEndsIn(object, pathEnd)) return object;
    queue.insert(queue.end(), object->children_.begin(), object->children_.end());
  }
  return nullptr;
}

void Object::SetLocalPosition(Vec3 position) {
  if (position == position_) return;
  // Shifts the anchored position by the same difference, or the next Refresh would put the object
  // back where it was.
  if (rectangle_) rectangle_->anchoredPosition_ += Vec2(position - position_);
  position_ = position;
  MarkMoved();
  localPositionSet();
}

void Object::SetLocalScale(Vec3 scale) {
  restingScale_ = 0;
  if (std::exchange(scale_, scale) != scale) MarkMoved();
}

void Object::SetPassingScale(Vec2 scale, float resting) {
  SetLocalScale(scale);
  // Must follow SetLocalScale, which resets the resting scale to 0.
  restingScale_ = resting;
}

void Object::SetSquash(Vec2 squash) {
  if (std::exchange(squash_, squash) != squash) MarkMoved();
}

void Object::SetLocalRotation(float degrees) {
  if (std::exchange(rotation_, degrees) != degrees) MarkMoved();
}

void Object::SetPosition(Vec3 position) {
  // Only x and y go through the parent's inverse matrix. Z is a plain sum, so a world z of 5 under
  // a parent at 3 becomes 2.
  SetLocalPosition(parent_ ? Vec3(parent_->ToLocal(position), position.z - parent_->Position().z) : position);
}

float Object::Rotation() const { return rotation_ + (parent_ ? parent_->Rotation() : 0); }
Vec2 Object::Scale() const { return Vec2(scale_) * (parent_ ? parent_->Scale() : Vec2(1)); }

void Object::MarkMoved() {
  // An object already marked has all its descendants marked, so the walk can stop here. Many moves
  // between two reads cost one walk.
  if (std::exchange(moved_, true)) return;
  for (Object* child : children_) child->MarkMoved();
}

void Object::UpdateWorld() const {
  // Squash enters only the matrix, so children follow it while Scale() and LocalScale() do not
  // show it.
  const Affine local = Affine::From(position_, rotation_, Vec2(scale_) * squash_);
  world_ = parent_ ? parent_->LocalToWorld() * local : local;
  // The parent's worldZ_ is current only because LocalToWorld was called on the line before; the
  // two lines must keep this order.
  worldZ_ = position_.z + (parent_ ? parent_->worldZ_ : 0);
  moved_ = false;
}

RectTransform& Object::Rectangle() { return rectangle_ ? *rectangle_ : Add<RectTransform>(); }

void Object::Attach(Component* adopted, const ClassInfo& info, unsigned ticks) {
  components_.push_back(adopted);
  adopted->owner_ = this;
  adopted->class_ = &info;
  adopted->ticks_ = ticks;
  adopted->dying_ = dying_;
  // The owner must be set by now: RectTransform's OnAttach registers itself there and reads the
  // position.
  adopted->OnAttach();
  adopted->Wake();
  adopted->Reconcile();
}

std::vector<Component*> Object::ComponentsInTree(Include include) const {
  std::vector<Component*> all;
  CollectComponents(include, all);
  return all;
}

void Object::CollectComponents(Include include, std::vector<Component*>& all) const {
  all.insert(all.end(), components_.begin(), components_.end());
  for (const Object* child : children_) {
    // Tests the child's own flag, not its state in the hierarchy, so a search that starts inside
    // an inactive tree still finds components.
    if (child->Passes(include)) child->CollectComponents(include, all);
  }
}

void Object::ThrowMissing(const std::type_info& type) const { throw Error("{} has no {}", Path(), TypeName(type)); }

}  // namespace kivo
