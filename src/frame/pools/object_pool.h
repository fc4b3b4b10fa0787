// A free list of reusable objects: the one given back last is handed out first.
#pragma once

#include <algorithm>
#include <functional>
#include <iterator>
#include <utility>
#include <vector>

namespace kivo {

// `T` is a handle (a Ref or a smart pointer). A waiting object whose handle has gone false, because it was destroyed
// with its parent, is dropped and never handed out.
template <class T>
class ObjectPool {
 public:
  explicit ObjectPool(std::function<T()> createFunc, std::function<void(T&)> resetFunc = {})
      : createFunc_(std::move(createFunc)), resetFunc_(std::move(resetFunc)) {}

  // These are kept even when nobody asks for them.
  void Warm(int amount) {
    if (amount <= 0) return;
    for (int i = 0; i < amount; ++i) pool_.push_back(createFunc_());
    warmed_ += amount;
    unusedSince_ += amount;
  }

  [[nodiscard]] T Get() {
    while (!pool_.empty()) {
      T object = std::move(pool_.back());
      pool_.pop_back();
      unusedSince_ = std::min(unusedSince_, pool_.size());
      if (object) return object;
    }
    unusedSince_ = 0;
    return createFunc_();
  }

  // Hands over the waiting objects that waited all the time since the last call, the longest waiting first, for the
  // caller to destroy. A pool otherwise keeps as many as were ever out at once.
  [[nodiscard]] std::vector<T> TakeUnused() {
    const size_t kept = std::max(pool_.size() - std::min(unusedSince_, pool_.size()), std::min(warmed_, pool_.size()));
    std::vector<T> unused(std::make_move_iterator(pool_.begin()), std::make_move_iterator(pool_.end() - kept));
    pool_.erase(pool_.begin(), pool_.end() - kept);
    unusedSince_ = pool_.size();
    return unused;
  }

  // Give each object back once.
  void Pool(T object) {
    if (resetFunc_) resetFunc_(object);
    pool_.push_back(std::move(object));
  }

 private:
  std::vector<T> pool_;
  size_t unusedSince_ = 0;  // the fewest waiting since the last TakeUnused
  size_t warmed_ = 0;
  std::function<T()> createFunc_;
  std::function<void(T&)> resetFunc_;
};

}  // namespace kivo
