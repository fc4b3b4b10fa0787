// Swallows all touches while there have been more requests to block than to unblock.
#pragma once

#include "ui/framework/ui_manager.h"

namespace kivo {

class InputBlockerUIModule final : public UIModule {
 public:
  static void Describe(Class<InputBlockerUIModule>& c) {
    c.Field("inputBlocker", &InputBlockerUIModule::inputBlocker_);
  }

  void SetInputBlocked(bool block) {
    inputBlock_ += block ? 1 : -1;
    inputBlocker_->SetActive(IsInputBlocked());
  }
  bool IsInputBlocked() const { return inputBlock_ > 0; }

 private:
  Ref<Object> inputBlocker_;
  int inputBlock_ = 0;
};

}  // namespace kivo
