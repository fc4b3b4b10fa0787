// A node of the scene tree: a name, a place in its parent's plane, children and components.
//
// An object belongs to its parent. Whoever else keeps one holds a Ref<Object>; a plain reference is good until the end
// of the frame, because nothing is freed before then. Z only adds up and orders drawing.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/math.h"
#include "core/signal.h"
#include "engine/object/component.h"

namespace kivo {

class RectTransform;

enum class Keep { Local, World };         // which placement survives a change of parent
enum class Include { Active, Inactive };  // Inactive: inactive objects as well

class Object final : public Tracked {
 public:
  static Object& Create(std::string name, Object* parent = nullptr);
  static Object* FindWithTag(std::string_view tag);  // among active objects
  static std::span<Object* const> Roots();

  // Both may be called again, and from the object's own callbacks.
  void Destroy();     // at the end of the frame
  void DestroyNow();  // callbacks run and Refs turn false inside the call

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  std::string Path() const;  // the names from the root, joined by '/'
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  int Layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }

  bool IsActive() const { return active_; }
  bool IsActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  // ---- The tree

  Object* Parent() const { return parent_; }
  void SetParent(Object* parent, Keep keep = Keep::Local);  // becomes the last child
  bool IsWithin(const Object& ancestor) const;              // also true for the object itself
  // Copy the list before a loop that adds, removes or reorders children.
  const std::vector<Object*>& Children() const { return children_; }
  Object& Child(int index) const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index);  // clamped
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(INT32_MAX); }
  // The shallowest descendant with this name, or whose path ends in these names: "Buy/Label".
  Object* FindDescendant(std::string_view pathEnd) const;

  // ---- Placement. The forms that take a Vec2 leave z alone.

  const Vec3& LocalPosition() const { return position_; }
  void SetLocalPosition(Vec3 position);
  void SetLocalPosition(Vec2 position) { SetLocalPosition(Vec3(position, position_.z)); }
  const Vec3& LocalScale() const { return scale_; }
  void SetLocalScale(Vec3 scale);
  void SetLocalScale(Vec2 scale) { SetLocalScale(Vec3(scale, scale_.z)); }
  void SetLocalScale(float scale) { SetLocalScale(Vec2(scale)); }
  // A scale on the way to `resting` (the larger of where an animation of the scale starts and ends), which its
  // pictures are rasterised for all along. Any other setting of the scale ends that.
  void SetPassingScale(Vec2 scale, float resting);
  float RestingScale() const { return restingScale_; }  // 0 when the scale stands
  // Multiplies the scale without showing in it, so that a press cannot disturb whatever else animates the object.
  void SetSquash(Vec2 squash);
  float LocalRotation() const { return rotation_; }
  void SetLocalRotation(float degrees);

  Vec3 Position() const { return {LocalToWorld().origin, worldZ_}; }
  void SetPosition(Vec3 position);
  void SetPosition(Vec2 position) { SetPosition(Vec3(position, Position().z)); }
  float Rotation() const;
  Vec2 Scale() const;
  const Affine& LocalToWorld() const {
    if (moved_) UpdateWorld();
    return world_;
  }
  Vec2 ToWorld(Vec2 localPoint) const { return LocalToWorld()(localPoint); }
  Vec2 ToLocal(Vec2 worldPoint) const { return LocalToWorld().Inverse()(worldPoint); }

  Signal<> localPositionSet;  // not raised when only an ancestor moves

  RectTransform& Rectangle();  // added on first use
  RectTransform* FindRectangle() const { return rectangle_; }

  // ---- Components, found by class or by interface

  template <class T, class... Args>
  T& Add(Args&&... args) {
    T* component = new T(std::forward<Args>(args)...);
    Attach(component, ClassOf<T>(), Component::TicksOf<T>());
    return *component;
  }
  void Remove(Component& component);  // like DestroyNow, for one component
  const std::vector<Component*>& Components() const { return components_; }

  template <class T>
  T* Find() const {
    for (Component* component : components_) {
      if (T* found = dynamic_cast<T*>(component)) return found;
    }
    return nullptr;
  }

  template <class T>
  T& Get() const {
    if (T* found = Find<T>()) return *found;
    ThrowMissing(typeid(T));
  }

  template <class T>
  T& GetOrAdd() {
    T* found = Find<T>();
    return found ? *found : Add<T>();
  }

  // These three look at the object itself first, whether it is active or not; descendants come depth first.
  template <class T>
  T* FindInParents() const {
    T* found = Find<T>();
    return found || !parent_ ? found : parent_->FindInParents<T>();
  }

  template <class T>
  T* FindInChildren(Include include = Include::Active) const {
    if (T* found = Find<T>()) return found;
    for (const Object* child : children_) {
      if (T* found = child->Passes(include) ? child->FindInChildren<T>(include) : nullptr) return found;
    }
    return nullptr;
  }

  template <class T>
  std::vector<T*> FindAllInChildren(Include include = Include::Active) const {
    std::vector<T*> all;
    for (Component* component : ComponentsInTree(include)) {
      if (T* found = dynamic_cast<T*>(component)) all.push_back(found);
    }
    return all;
  }

 private:
  friend class RectTransform;
  friend class Stage;

  explicit Object(std::string name) : name_(std::move(name)) {}
  ~Object();

  bool Passes(Include include) const { return active_ || include == Include::Inactive; }
  std::vector<Component*> ComponentsInTree(Include include) const;
  void CollectComponents(Include include, std::vector<Component*>& all) const;
  [[noreturn]] void ThrowMissing(const std::type_info& type) const;
  void Attach(Component* adopted, const ClassInfo& info, unsigned ticks);
  std::vector<Object*>& Siblings() const;
  void RefreshActive();
  void SpreadActive(std::vector<Component*>& affected);
  void Notify(const char* name, void (Component::*callback)());
  void NotifyParent();
  void MarkMoved();
  void UpdateWorld() const;

  Object* parent_ = nullptr;
  std::vector<Object*> children_;
  std::vector<Component*> components_;
  RectTransform* rectangle_ = nullptr;
  bool active_ = true;
  bool activeInHierarchy_ = true;
  bool dying_ = false;
  mutable bool moved_ = true;  // if set, it is set on all descendants too
  mutable Affine world_;
  mutable float worldZ_ = 0;
  Vec3 position_{0, 0, 0};
  Vec3 scale_{1, 1, 1};
  Vec2 squash_{1, 1};
  float restingScale_ = 0;
  float rotation_ = 0;
  int layer_ = 0;
  std::string name_;
  std::string tag_;
};

}  // namespace kivo
