// Events with any number of handlers, called in the order they subscribed.
//
// A handler may do anything, even destroy the signal: one added during a dispatch waits for the next, and one removed
// during a dispatch is not called again. Dispatch does not allocate. An exception ends it and reaches the sender.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/ref.h"

namespace kivo {

namespace detail {
struct Slot : Tracked {
  virtual ~Slot() = default;
  bool IsConnected() const { return !disconnected && !owner.HasEnded(); }

  Life owner;
  bool disconnected = false;
};

// The part of a signal that does not depend on its arguments.
class SlotList {
 public:
  Slot& Add(Slot* adopted, Life owner);
  void Remove(const Life& owner);
  void Clear();
  size_t Count() const;
  void Dispatch(void (*call)(Slot&, void*), void* arguments) const;

 private:
  struct State;
  std::shared_ptr<State> state_;
};
}  // namespace detail

// Ends its subscription when destroyed or assigned to. It may outlive the signal.
class [[nodiscard]] Connection {
 public:
  Connection() = default;
  explicit Connection(detail::Slot& slot) : slot_(slot) {}
  Connection(Connection&&) noexcept = default;
  Connection& operator=(Connection&& other) noexcept;
  ~Connection() { Disconnect(); }

  void Disconnect();
  explicit operator bool() const { return slot_ && slot_->IsConnected(); }

 private:
  Ref<detail::Slot> slot_;
};

template <class... Args>
class Signal {
 public:
  using Handler = std::function<void(Args...)>;

  Signal() = default;
  Signal(Signal&&) noexcept = default;
  Signal& operator=(Signal&&) noexcept = default;

  // Subscribes for as long as the result is kept.
  Connection Connect(Handler handler) { return Connection(slots_.Add(new Slot(std::move(handler)), {})); }

  // Subscribes until the owner is gone or calls Disconnect.
  void Connect(const Tracked& owner, Handler handler) { slots_.Add(new Slot(std::move(handler)), owner.Lifetime()); }

  template <class Owner, class Method>
  requires std::is_member_function_pointer_v<Method>
  void Connect(Owner* owner, Method method) {
    Connect(*owner, [owner, method](Args... args) { (owner->*method)(args...); });
  }

  void Disconnect(const Tracked& owner) { slots_.Remove(owner.Lifetime()); }
  void Clear() { slots_.Clear(); }
  size_t Count() const { return slots_.Count(); }

  void operator()(Args... args) const {
    auto call = [&](detail::Slot& slot) { static_cast<Slot&>(slot).handler(args...); };
    slots_.Dispatch([](detail::Slot& slot, void* f) { (*static_cast<decltype(call)*>(f))(slot); }, &call);
  }

 private:
  struct Slot final : detail::Slot {
    explicit Slot(Handler h) : handler(std::move(h)) {}
    Handler handler;
  };

  detail::SlotList slots_;
};

}  // namespace kivo
