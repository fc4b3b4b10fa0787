// Weak references. Whoever does not own a thing holds a Ref to it: false once the thing is gone, and throwing
// (never undefined) when used then. Main thread only.
#pragma once

#include <concepts>
#include <cstddef>
#include <typeinfo>
#include <utility>

namespace kivo {

// Tells whether a Tracked object still exists.
class Life {
 public:
  Life() = default;
  Life(const Life& other) : cell_(other.cell_) {
    if (cell_) ++cell_->holders;
  }
  Life(Life&& other) noexcept : cell_(std::exchange(other.cell_, nullptr)) {}
  Life& operator=(Life other) noexcept {
    std::swap(cell_, other.cell_);
    return *this;
  }
  ~Life() {
    if (cell_ && --cell_->holders == 0) Free(cell_);
  }

  bool IsAlive() const { return cell_ && cell_->alive; }
  bool HasEnded() const { return cell_ && !cell_->alive; }  // an empty Life is neither alive nor ended
  bool operator==(const Life&) const = default;

 private:
  friend class Tracked;
  struct Cell {
    int holders = 1;
    bool alive = true;
  };
  static void Free(Cell* cell);

  Cell* cell_ = nullptr;
};

// Base of everything that Refs, subscriptions, routines and tweens can be tied to. A copy is a new life.
class Tracked {
 public:
  Tracked() = default;
  Tracked(const Tracked&) {}
  Tracked& operator=(const Tracked&) { return *this; }

  const Life& Lifetime() const {
    if (!life_.cell_) life_.cell_ = new Life::Cell;
    return life_;
  }

 protected:
  ~Tracked() {
    if (life_.cell_) life_.cell_->alive = false;
  }
  // Ends the life ahead of the destructor, for things whose memory is freed later.
  void Expire() { Lifetime().cell_->alive = false; }

 private:
  mutable Life life_;
};

[[noreturn]] void ThrowEmptyRef(const char* signature, bool wasSet);

// T may be incomplete, and may be an interface that the Tracked object implements.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}

  template <class U>
  requires std::convertible_to<U*, T*> Ref(U* target) : target_(target), life_(target ? target->Lifetime() : Life()) {}

  template <class U>
  requires std::convertible_to<U*, T*> Ref(U& target) : Ref(&target) {}

  template <class U>
  requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : target_(other.Get()), life_(other.Lifetime()) {}

  Ref(T* target, const Tracked& owner) : target_(target), life_(owner.Lifetime()) {}

  T* Get() const { return life_.IsAlive() ? target_ : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (T* target = Get()) return target;
    ThrowEmptyRef(__PRETTY_FUNCTION__, life_.HasEnded());
  }

  const Life& Lifetime() const { return life_; }
  bool operator==(const Ref& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  T* target_ = nullptr;
  Life life_;
};

template <class T>
Ref(T*) -> Ref<T>;

}  // namespace kivo
