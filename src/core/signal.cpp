/*
 * Keeps handlers as separately allocated slots in a state shared with running dispatches. Ending a
 * subscription only marks its slot; a sweep frees marked slots, and those whose owner is gone,
 * once no dispatch is running. Connection marks its own slot and leaves the sweep to the next Add,
 * Remove, Clear or Dispatch.
 */
#include "core/signal.h"

#include <algorithm>

#include "core/scope_exit.h"

namespace kivo {
namespace detail {

struct SlotList::State {
  // Slots stay in place while a dispatch walks them, so a running handler is never freed.
  void Sweep() {
    if (dispatches == 0) std::erase_if(slots, [](const auto& slot) { return !slot->IsConnected(); });
  }

  std::vector<std::unique_ptr<Slot>> slots;
  int dispatches = 0;
};

Slot& SlotList::Add(Slot* adopted, Life owner) {
  std::unique_ptr<Slot> slot(adopted);
  slot->owner = std::move(owner);
  if (!state_) state_ = std::make_shared<State>();
  state_->Sweep();
  return *state_->slots.emplace_back(std::move(slot));
}

void SlotList::Remove(const Life& owner) {
  if (!state_) return;
  for (const auto& slot : state_->slots) slot->disconnected |= slot->owner == owner;
  state_->Sweep();
}

void SlotList::Clear() {
  if (!state_) return;
  for (const auto& slot : state_->slots) slot->disconnected = true;
  state_->Sweep();
}

size_t SlotList::Count() const { return state_ ? std::ranges::count_if(state_->slots, &Slot::IsConnected) : 0; }

void SlotList::Dispatch(void (*call)(Slot&, void*), void* arguments) const {
  if (!state_) return;
  // This copy keeps the slots alive when a handler destroys the signal itself.
  const std::shared_ptr<State> state = state_;
  ++state->dispatches;
  const ScopeExit done([&] {
    --state->dispatches;
    state->Sweep();
  });
  // The count is fixed up front, so handlers added now wait. An index survives a reallocation of
  // the vector, which an iterator would not.
  for (size_t i = 0, count = state->slots.size(); i < count; ++i) {
    if (state->slots[i]->IsConnected()) call(*state->slots[i], arguments);
  }
}

}  // namespace detail

Connection& Connection::operator=(Connection&& other) noexcept {
  if (this != &other) {
    Disconnect();
    slot_ = std::exchange(other.slot_, nullptr);
  }
  return *this;
}

void Connection::Disconnect() {
  if (slot_) slot_->disconnected = true;
  slot_ = nullptr;
}

}  // namespace kivo
