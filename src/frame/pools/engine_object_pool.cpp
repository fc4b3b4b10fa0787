/*
 * Lends objects from one pool per template and notes each loan by the object's address, so that a
 * return finds its pool again. Requests by path and by template both end in Lend, which clears out
 * idle objects before it takes one. A path is cached only once it resolves, so an unknown one is
 * looked up and logged anew at each request.
 */
#include "frame/pools/engine_object_pool.h"

#include "engine/object/time.h"
#include "frame/util/dbg.h"

namespace kivo {
namespace {

constexpr double kUnusedSeconds = 300;

}  // namespace

void EngineObjectPool::Warm(std::string_view resourcePath, int amount) {
  if (Pool* pool = FindPool(resourcePath)) pool->Warm(amount);
}

Object* EngineObjectPool::GetObject(std::string_view resourcePath) {
  Pool* pool = FindPool(resourcePath);
  return pool ? &Lend(*pool) : nullptr;
}

Object& EngineObjectPool::GetObject(const Template& resource) { return Lend(PoolOf(resource)); }

void EngineObjectPool::PoolObject(Object& usedInstance) {
  const auto loan = instanceResourceMap_.extract(&usedInstance);
  // Extracting the loan makes a second return do nothing. A loan whose object has died is dropped
  // as well, since the address may now be another object's.
  if (loan && loan.mapped().instance) loan.mapped().pool->Pool(usedInstance);
}

EngineObjectPool::Pool* EngineObjectPool::FindPool(std::string_view resourcePath) {
  if (const auto known = pathResourceCache_.find(resourcePath); known != pathResourceCache_.end()) return known->second;
  const Template resource = Template::Find(resourcePath);
  if (!resource) {
    Dbg::Log(fmt::format("Resource can not found. Path: {}", resourcePath), "FF0000");
    return nullptr;
  }
  // The plain pointer stays good while pools_ grows: each Pool sits behind its own unique_ptr, and
  // no entry is erased.
  return pathResourceCache_[std::string(resourcePath)] = &PoolOf(resource);
}

EngineObjectPool::Pool& EngineObjectPool::PoolOf(const Template& resource) {
  std::unique_ptr<Pool>& pool = pools_[resource];
  if (!pool) {
    pool = std::make_unique<Pool>([resource] { return Ref<Object>(CreateInstance(resource)); },
                                  [](Ref<Object>& instance) { instance->SetActive(false); });
  }
  return *pool;
}

Object& EngineObjectPool::Lend(Pool& pool) {
  DestroyUnusedNowAndThen();
  Object& instance = *pool.Get();
  // Must overwrite: an object that died while lent leaves its entry behind, and a new one may get
  // the same address.
  instanceResourceMap_.insert_or_assign(&instance, Loan{instance, &pool});
  return instance;
}

void EngineObjectPool::DestroyUnusedNowAndThen() {
  if (Time::Elapsed() - lastCleared_ < kUnusedSeconds) return;
  lastCleared_ = Time::Elapsed();
  for (auto& [resource, pool] : pools_) {
    for (const Ref<Object>& unused : pool->TakeUnused()) {
      if (unused) unused->Destroy();
    }
  }
}

}  // namespace kivo
