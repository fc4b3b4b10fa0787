// The notice that the farm cannot be saved. It shows while saves fail, above the board and every popup, and goes at
// the first save that succeeds.
#pragma once

#include "ui/binding/view_model.h"

namespace kivo {

class SaveNoticeViewModel final : public ViewModelBase {
 public:
  static void Describe(Class<SaveNoticeViewModel>& c);

  void Initialize(const Value& arg) override;
  void Destroy() override;

 private:
  bool IsShown() const;
  std::string Failure() const;  // why, in the player's words, with a long path shortened in its middle
};

}  // namespace kivo
