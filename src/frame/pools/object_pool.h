// A free list of reusable objects: the one given back last is handed out first.
#pragma once

#include <functional>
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

  void Warm(int amount) {
    for (int i = 0; i < amount; ++i) pool_.push_back(createFunc_());
  }

  [[nodiscard]] T Get() {
    while (!pool_.empty()) {
      T object = std::move(pool_.back());
      pool_.pop_back();
      if (object) return object;
    }
    return createFunc_();
  }

  // Give each object back once.
  void Pool(T object) {
    if (resetFunc_) resetFunc_(object);
    pool_.push_back(std::move(object));
  }

 private:
  std::vector<T> pool_;
  std::function<T()> createFunc_;
  std::function<void(T&)> resetFunc_;
};

}  // namespace kivo
