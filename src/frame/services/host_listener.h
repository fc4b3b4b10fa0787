// The listeners of the engine host: `host.AddPauseListener({this, &SaveService::OnPause})`.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <vector>

#include "core/ref.h"

namespace kivo {

// A method of a Tracked object. Unlike a std::function it can be compared, so it can be removed by naming it again;
// and it falls silent when its object is gone.
template <class... Args>
class HostListener {
 public:
  template <std::derived_from<Tracked> Target>
  HostListener(Target* target, std::type_identity_t<void (Target::*)(Args...)> method)
      : life_(target->Lifetime()), target_(target), method_(std::bit_cast<MethodBytes>(method)) {
    call_ = [](void* object, const MethodBytes& bytes, Args... args) {
      (static_cast<Target*>(object)->*std::bit_cast<decltype(method)>(bytes))(args...);
    };
  }

  bool HasEnded() const { return life_.HasEnded(); }
  bool operator==(const HostListener& other) const { return life_ == other.life_ && method_ == other.method_; }
  void operator()(Args... args) const {
    if (!HasEnded()) call_(target_, method_, args...);
  }

 private:
  using MethodBytes = std::array<std::byte, sizeof(void (HostListener::*)())>;

  Life life_;
  void* target_;
  MethodBytes method_;
  void (*call_)(void*, const MethodBytes&, Args...);
};

// Holds each listener once. A dispatch calls exactly those that were listed when it began, and allocates nothing.
template <class... Args>
class HostListeners {
 public:
  using Listener = HostListener<Args...>;

  void Add(const Listener& listener) {
    std::erase_if(listeners_, [](const Listener& listed) { return listed.HasEnded(); });
    if (std::ranges::count(listeners_, listener) == 0) listeners_.push_back(listener);
  }

  void Remove(const Listener& listener) { std::erase(listeners_, listener); }

  void Dispatch(Args... args) {
    std::vector<Listener> batch = std::move(buffer_);  // out of reach of a dispatch within this one
    batch = listeners_;
    for (const Listener& listener : batch) listener(args...);
    buffer_ = std::move(batch);
  }

 private:
  std::vector<Listener> listeners_;
  std::vector<Listener> buffer_;
};

}  // namespace kivo
