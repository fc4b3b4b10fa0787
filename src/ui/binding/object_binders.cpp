/*
 * Turns bound values into list elements, a template's instance, another view model's lifetime, a
 * chosen variant, invoked actions, a rotation or a position. The base class supplies the values
 * through Read and calls Refresh on enabling and on announced changes; the last three classes skip
 * the first of these. The list and view model binders undo their work when disabled, while an
 * instance made from a template stays until a later template value replaces it.
 */
#include "ui/binding/object_binders.h"

#include "core/log.h"
#include "engine/object/random.h"
#include "engine/object/rect_transform.h"
#include "frame/pools/list_controller.h"
#include "ui/binding/list_binding_data.h"

namespace kivo {
namespace {

void Fill(ListElementHandle& element, const Value& data) {
  ViewModelBase* const viewModel = element.Instance().Find<ViewModelBase>();
  if (!viewModel) return;
  // Destroy is hooked up before Initialize runs, so an Initialize that throws is still followed by
  // Destroy when the element goes.
  element.OnDestroy([viewModel](Object&) { viewModel->Destroy(); });
  viewModel->Initialize(data);
}

void Add(ListController& list, const Value& item) {
  // A wrapper chooses the template and only its inner data reaches the view model: index 2 with
  // data 7 adds an element by index 2 and calls Initialize(7).
  if (const auto* indexed = item.TryAs<ListBindingIndexData>())
    Fill(list.AddElementWithIndex(indexed->index), indexed->data);
  else if (const auto* own = item.TryAs<ListBindingResourceData>())
    Fill(list.AddElementWithResource(own->resource), own->data);
  else
    Fill(list.AddElement(), item);
}

}  // namespace

void UIListBinder::Describe(Class<UIListBinder>& c) {
  c.Base<UIBinderBase>();
  Bind(c, "listBindingProperty");
  c.Field("listController", &UIListBinder::listController_);
}

ListController& UIListBinder::List() const {
  return listController_ ? *listController_ : Owner().Get<ListController>();
}

void UIListBinder::Refresh() {
  const Value value = Read();
  if (!value.Is<Value::List>()) return;
  ListController& list = List();
  list.ClearList();
  // An item that names no template is reported and left out; the others still get their elements.
  for (const Value& item : value.As<Value::List>()) Guarded("an element of a bound list", [&] { Add(list, item); });
}

void UIListBinder::OnDisable() {
  // Enabling again brings the elements back, since OnBound calls Refresh.
  List().ClearList();
  UIBinderBase::OnDisable();
}

void UIPrefabBinder::Describe(Class<UIPrefabBinder>& c) {
  c.Base<UIBinderBase>();
  Bind(c, "prefabResourceBindingProperty");
}

void UIPrefabBinder::Refresh() {
  const Value value = Read();
  if (!value.Is<Template>()) return;
  if (go_) go_->DestroyNow();
  // An empty template takes the old instance away and puts nothing in its place.
  if (!value.As<Template>()) return;
  go_ = value.As<Template>().Instantiate(&Owner());
  go_->SetLocalPosition(Vec3());
  go_->SetLocalScale(1);
  // Cancels the owner's rotation as it is now: under an owner at 30 degrees the instance gets -30
  // and stands upright.
  go_->SetLocalRotation(-Owner().Rotation());
}

void UIViewModelBinder::Describe(Class<UIViewModelBinder>& c) {
  c.Base<UIBinderBase>();
  Bind(c, "bindingProperty");
  c.Field("targetViewModel", &UIViewModelBinder::targetViewModel_);
}

void UIViewModelBinder::Refresh() {
  const Value value = Read();
  // Ends the previous value's turn even when the new value is null or empty.
  Release();
  // An id that has not been set yet is nothing, too.
  if (value.IsNull() || (value.Is<std::string>() && value.As<std::string>().empty())) return;
  // Set before the call, so that an Initialize that throws is still paired with a Destroy.
  isInitialized_ = true;
  targetViewModel_->Initialize(value);
}

void UIViewModelBinder::Release() {
  if (std::exchange(isInitialized_, false)) targetViewModel_->Destroy();
}

void UIViewModelBinder::OnDisable() {
  // Disconnects first, so that a change announced during Destroy cannot initialise the target
  // again.
  UIBinderBase::OnDisable();
  Release();
}

void UIRandomEngineObjectBinder::Describe(Class<UIRandomEngineObjectBinder>& c) {
  c.Base<UIBinderBase>();
  Bind(c, "seedProperty");
  c.Field("engineObjects", &UIRandomEngineObjectBinder::engineObjects_);
}

void UIRandomEngineObjectBinder::Refresh() {
  const Value seed = Read();
  if (!seed.Is<int>()) return;
  // A fresh generator each time makes the pick depend only on the seed and the number of variants.
  // A negative seed wraps to a large unsigned one.
  const int chosen =
      RandomGenerator(static_cast<uint64_t>(seed.As<int>())).Range(0, static_cast<int>(engineObjects_.size()));
  for (int i = 0; const Ref<Object>& variant : engineObjects_) variant->SetActive(i++ == chosen);
}

void UIValueChangedBinder::Describe(Class<UIValueChangedBinder>& c) {
  c.Base<UIBinderBase>();
  Bind(c, "valueBindingProperty");
  c.Field("onChanged", &UIValueChangedBinder::onChanged_);
}

void UIValueChangedBinder::Refresh() {
  if (!Read().IsNull()) onChanged_.Invoke();
}

void UIEulerAngleBinder::Describe(Class<UIEulerAngleBinder>& c) {
  c.Base<UIBinderBase>();
  Bind(c, "zProperty");
  c.Field("target", &UIEulerAngleBinder::target_);
  c.Field("floatsOnly", &UIEulerAngleBinder::floatsOnly_);
}

void UIEulerAngleBinder::Refresh() {
  if (floatsOnly_ && !Read().Is<float>()) return;
  // The bound angle is the final one, so the share inherited from above is taken off: 90 under
  // parents at 30 gives a local 60.
  const float inherited = target_->Rotation() - target_->LocalRotation();
  target_->SetLocalRotation(static_cast<float>(ReadNumber()) - inherited);
}

void UINormalizedPositionBinder::Describe(Class<UINormalizedPositionBinder>& c) {
  c.Base<UIBinderBase>();
  Bind<0>(c, "xProperty");
  Bind<1>(c, "yProperty");
  c.Field("target", &UINormalizedPositionBinder::target_);
}

void UINormalizedPositionBinder::Refresh() {
  // An axis whose value is no float keeps this coordinate. A fraction of 0.25 and a width of 400
  // give x = 100.
  Vec2 position = target_->AnchoredPosition();
  const Vec2 size = target_->Owner().Parent()->Rectangle().SizeDelta();
  for (const int axis : {0, 1}) {
    if (const Value fraction = Read(axis); fraction.Is<float>()) position[axis] = fraction.As<float>() * size[axis];
  }
  target_->SetAnchoredPosition(position);
}

}  // namespace kivo
