// The binders that make, choose or place objects, and those that pass a value on.
#pragma once

#include "ui/binding/ui_binder_base.h"

namespace kivo {

class ListController;

// An element for each item of a list (see list_binding_data.h). A value that is no list leaves the elements as they
// are.
class UIListBinder final : public UIBinderBase {
 public:
  static void Describe(Class<UIListBinder>& c);
  void OnDisable() override;

 private:
  void Refresh() override;
  ListController& List() const;

  Ref<ListController> listController_;  // the one on its own object, unless given
};

// An instance of the bound template, as its child.
class UIPrefabBinder final : public UIBinderBase {
 public:
  static void Describe(Class<UIPrefabBinder>& c);

 private:
  void Refresh() override;

  Ref<Object> go_;
};

// Initialises another view model with the value. That one sees Initialize and Destroy strictly in turn.
class UIViewModelBinder final : public UIBinderBase {
 public:
  static void Describe(Class<UIViewModelBinder>& c);
  void OnDisable() override;

 private:
  void Refresh() override;
  void Release();

  Ref<ViewModelBase> targetViewModel_;
  bool isInitialized_ = false;
};

// Shows one of several variants, always the same for the same number.
class UIRandomEngineObjectBinder final : public UIBinderBase {
 public:
  static void Describe(Class<UIRandomEngineObjectBinder>& c);

 private:
  void Refresh() override;

  std::vector<Ref<Object>> engineObjects_;
};

// The following three do nothing until a change is announced.
class UIValueChangedBinder final : public UIBinderBase {
 public:
  static void Describe(Class<UIValueChangedBinder>& c);

 private:
  void OnBound() override {}
  void Refresh() override;

  ActionList onChanged_;
};

// Anything but a number counts as 0; with "floatsOnly", anything but a float is ignored.
class UIEulerAngleBinder final : public UIBinderBase {
 public:
  static void Describe(Class<UIEulerAngleBinder>& c);

 private:
  void OnBound() override {}
  void Refresh() override;

  Ref<Object> target_;
  bool floatsOnly_ = false;
};

// Places the target by fractions of its parent's size.
class UINormalizedPositionBinder final : public UIBinderBase {
 public:
  static void Describe(Class<UINormalizedPositionBinder>& c);

 private:
  void OnBound() override {}
  void Refresh() override;

  Ref<RectTransform> target_;
};

}  // namespace kivo
