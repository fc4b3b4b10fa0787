#include "ecs/system.h"

namespace kivo {

System& Feature::Add(std::unique_ptr<System> system) { return *systems_.emplace_back(std::move(system)); }

void Feature::Run(void (System::*step)()) {
  // By position, since a step may add a system.
  for (std::size_t i = 0; i < systems_.size(); ++i) (*systems_[i].*step)();
}

}  // namespace kivo
