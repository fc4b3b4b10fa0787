// A page of the meta screen. All pages are shown and hidden with the screen; the current one is also entered, and
// brings its own head-up panels.
#pragma once

#include <optional>

#include "engine/object/references.h"
#include "ui/framework/transition_controller.h"

namespace kivo {

class SettingsControls;
class ViewModelBase;

class MetaScreenPage : public Component {
 public:
  static void Describe(Class<MetaScreenPage>& c);

  const std::string& PageId() const { return pageId_; }

  void Show(bool animate);
  void Hide(bool animate, Completion onComplete = {});
  void Enter();
  void Exit();

 protected:
  virtual void OnShow() {}
  virtual void OnHide() {}
  virtual void OnEnter() {}
  virtual void OnExit() {}

 private:
  TransitionController& Transitions();

  std::string pageId_;
  std::string panels_;  // the path of a panel set, or empty
  std::optional<TransitionController> transitions_;
};

class SettingsMetaScreenPage final : public MetaScreenPage {
 public:
  static void Describe(Class<SettingsMetaScreenPage>& c);

 private:
  void OnShow() override;
  void OnEnter() override { OnShow(); }

  Ref<SettingsControls> controls_;
};

// Keeps the statistics of a visit to the shop.
class ShopMetaScreenPage final : public MetaScreenPage {
 public:
  static void Describe(Class<ShopMetaScreenPage>& c);

  void OnUpdate() override;

 private:
  void OnShow() override;
  void OnHide() override;
  void OnEnter() override;

  Ref<ViewModelBase> viewModel_;  // may be empty
};

}  // namespace kivo
