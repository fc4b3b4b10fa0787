// Owns services and finds them by the type they were registered under, which is often an interface.
#pragma once

#include <memory>
#include <vector>

#include "core/signal.h"
#include "engine/object/routine.h"
#include "frame/services/service.h"

namespace kivo {

class ServiceLocator : public Tracked {
 public:
  ~ServiceLocator() { Free(); }

  // Throws when there already is a T.
  template <class T, class Service>
  Service& RegisterService(std::unique_ptr<Service> service) {
    Service& added = *service;
    Add({&KeyOf<T>(), static_cast<T*>(&added), std::move(service)});
    return added;
  }

  // T need not be complete. Find gives null where Get throws.
  template <class T>
  T* FindService() const {
    return static_cast<T*>(Find(KeyOf<T>()));
  }

  template <class T>
  T& GetService() const {
    if (T* service = FindService<T>()) return *service;
    ThrowMissing(KeyOf<T>());
  }

  std::vector<IService*> GetServices() const;  // in registration order

  // Starts the services one by one, waiting for each to report INITIALIZED. Those that do so at once cost no frame.
  Routine Initialize();
  // Last registered first. Each can still use all the others in its OnDestroy: none is freed until the end.
  void Destroy();

  Signal<> OnInitialized;
  Signal<> OnDestroyed;

 private:
  struct Entry {
    const std::type_info* key;
    void* registered;
    std::unique_ptr<IService> service;
  };

  template <class T>
  static const std::type_info& KeyOf() {
    return typeid(std::type_identity<T>);
  }

  void Add(Entry entry);
  void* Find(const std::type_info& key) const;
  void Free();
  [[noreturn]] static void ThrowMissing(const std::type_info& key);

  std::vector<Entry> services_;
};

}  // namespace kivo
