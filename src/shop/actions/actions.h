// The simple steps of an action queue.
#pragma once

#include <functional>
#include <string>

#include "shop/actions/action_queue.h"

namespace kivo {

struct UIPopupProperties;

// Requests are counted: each must be followed by an UnblockInputAction.
class BlockInputAction final : public AbstractAction {
 public:
  void Start() override;
};

class UnblockInputAction final : public AbstractAction {
 public:
  void Start() override;
};

// Calls its function once a frame until that returns true; never inside Push.
class CallbackAction final : public AbstractAction {
 public:
  explicit CallbackAction(std::function<bool()> updateAction) : updateAction_(std::move(updateAction)) {}
  void Update() override;

 private:
  std::function<bool()> updateAction_;
};

class WaitForSecondsAction final : public AbstractAction {
 public:
  explicit WaitForSecondsAction(float seconds) : seconds_(seconds) {}
  void Update() override;

 private:
  float seconds_;
};

// Shows a popup and waits until it has closed.
class ShowPopupAction final : public AbstractAction {
 public:
  using PropertiesUpdate = std::function<void(UIPopupProperties&)>;

  explicit ShowPopupAction(std::string popupId, PropertiesUpdate propertiesUpdate = {})
      : popupId_(std::move(popupId)), propertiesUpdate_(std::move(propertiesUpdate)) {}

  // For a popup with properties of its own: ShowPopupAction::With<BirdInfoPopupProperties>([](auto& p) { ... }).
  template <class Properties>
  static PropertiesUpdate With(std::function<void(Properties&)> update) {
    return [update](auto& properties) { update(dynamic_cast<Properties&>(properties)); };
  }

  void Start() override;
  void End() override { closing_.Disconnect(); }

 private:
  std::string popupId_;
  PropertiesUpdate propertiesUpdate_;
  Connection closing_;
};

class SetBasePanelsAction final : public AbstractAction {
 public:
  // `id` is the resource path of a UIBasePanels asset.
  SetBasePanelsAction(std::string id, bool show) : id_(std::move(id)), show_(show) {}
  void Start() override;

 private:
  std::string id_;
  bool show_;
};

}  // namespace kivo
