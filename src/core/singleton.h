// Things that exist once belong to the running application, not to the process: they are made on first use and die
// with the AppScope, last made first. So a test can quit the game and start it again. Main thread only.
#pragma once

#include <typeinfo>
#include <utility>
#include <vector>

namespace kivo {

class AppScope {
 public:
  AppScope();  // only one at a time
  AppScope(const AppScope&) = delete;
  AppScope& operator=(const AppScope&) = delete;
  ~AppScope();

  static bool Exists();
  static AppScope& Current(const std::type_info& neededFor);
  void AtExit(void (*destroy)()) { destructors_.push_back(destroy); }

 private:
  std::vector<void (*)()> destructors_;
};

namespace detail {
template <class T>
inline T* singleton = nullptr;
}

// The application's one T, or null before its first use and after its end.
template <class T>
T* FindSingleton() {
  return detail::singleton<T>;
}

template <class T>
T& Singleton() {
  if (!detail::singleton<T>) [[unlikely]] {
    AppScope& scope = AppScope::Current(typeid(T));
    detail::singleton<T> = new T();
    scope.AtExit([] {
      delete detail::singleton<T>;
      detail::singleton<T> = nullptr;
    });
  }
  return *detail::singleton<T>;
}

}  // namespace kivo
