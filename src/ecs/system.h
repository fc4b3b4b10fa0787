// Systems hold the rules; a Feature runs a list of them in order.
#pragma once

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "core/ref.h"

namespace kivo {

// A system overrides the steps that it takes part in. In a frame, every Execute runs before any Cleanup.
class System : public Tracked {
 public:
  System() = default;
  System(const System&) = delete;
  System& operator=(const System&) = delete;
  virtual ~System() = default;

  virtual void Initialize() {}
  virtual void Execute() {}
  virtual void Cleanup() {}
  virtual void TearDown() {}

  // For systems that collect changes: go on collecting; stop, and forget; forget.
  virtual void Activate() {}
  virtual void Deactivate() {}
  virtual void Clear() {}
};

// A system made of systems. Each step goes to all of them in the order in which they were added; an
// error skips the rest.
class Feature : public System {
 public:
  // The name is for the reader only.
  explicit Feature(std::string_view /*name*/ = {}) {}

  template <class T, class... Args>
  T& Add(Args&&... args) {
    return static_cast<T&>(Add(std::unique_ptr<System>(new T(std::forward<Args>(args)...))));
  }
  System& Add(std::unique_ptr<System> system);

  void Initialize() override { Run(&System::Initialize); }
  void Execute() override { Run(&System::Execute); }
  void Cleanup() override { Run(&System::Cleanup); }
  void TearDown() override { Run(&System::TearDown); }
  void Activate() override { Run(&System::Activate); }
  void Deactivate() override { Run(&System::Deactivate); }
  void Clear() override { Run(&System::Clear); }

  const std::vector<std::unique_ptr<System>>& Children() const { return systems_; }

 private:
  void Run(void (System::*step)());

  std::vector<std::unique_ptr<System>> systems_;
};

}  // namespace kivo
