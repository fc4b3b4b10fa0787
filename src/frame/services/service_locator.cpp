#include "frame/services/service_locator.h"

#include <ranges>

#include "core/error.h"
#include "core/log.h"
#include "core/type_name.h"

namespace kivo {
namespace {

std::string NameInKey(const std::type_info& key) {
  const std::string name = TypeName(key);
  const size_t start = name.find('<') + 1;
  return name.substr(start, name.size() - start - 1);
}

}  // namespace

std::vector<IService*> ServiceLocator::GetServices() const {
  std::vector<IService*> services;
  for (const Entry& entry : services_) services.push_back(entry.service.get());
  return services;
}

Routine ServiceLocator::Initialize() {
  for (size_t i = 0, count = services_.size(); i < count; ++i) {
    IService& service = *services_[i].service;
    const std::string name = TypeName(typeid(service));
    Log::Info("[ServiceLocator] Initializing => [{}]", name);
    service.OnInit();
    while (!services_.empty() && service.GetStatus() != ServiceStatus::INITIALIZED) co_await NextFrame();
    if (services_.empty()) co_return;  // destroyed while it waited
    Log::Info("[ServiceLocator] Initialized => [{}]", name);
  }
  OnInitialized();
}

void ServiceLocator::Destroy() {
  // One service's fault must not keep the ones after it, the save service among them, from finishing.
  const std::vector<IService*> services = GetServices();
  for (IService* service : services | std::views::reverse)
    Guarded("destroying a service", [&] { service->OnDestroy(); });
  Free();
  OnDestroyed();
}

void ServiceLocator::Add(Entry entry) {
  if (Find(*entry.key)) throw Error("A service is already registered as {}", NameInKey(*entry.key));
  services_.push_back(std::move(entry));
}

void* ServiceLocator::Find(const std::type_info& key) const {
  // The game is one binary, so a type has one type_info and comparing names would only cost time.
  const auto entry = std::ranges::find(services_, &key, &Entry::key);
  return entry == services_.end() ? nullptr : entry->registered;
}

void ServiceLocator::Free() {
  while (!services_.empty()) {
    const std::unique_ptr<IService> last = std::move(services_.back().service);
    services_.pop_back();
  }
}

void ServiceLocator::ThrowMissing(const std::type_info& key) {
  throw Error("No service is registered as {}", NameInKey(key));
}

}  // namespace kivo
