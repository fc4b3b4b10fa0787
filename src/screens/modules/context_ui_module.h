// The place in the interface for the widgets that follow objects on the board.
#pragma once

#include "ui/framework/ui_manager.h"

namespace kivo {

class ContextUIModule final : public UIModule {
 public:
  Object& Parent() const { return Owner(); }
};

}  // namespace kivo
