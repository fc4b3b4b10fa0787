// The application's one pool of objects made from templates, for views, effects and widgets that come and go.
//
// An object is handed out inactive, and otherwise exactly as its last user left it: the user parents, places and
// activates it. A waiting object stays under its last parent, and is forgotten if it dies with that. A pool keeps what
// was out at the busiest moment; every five minutes of play, the objects that waited all that time are destroyed, so
// that a long game holds what it needs lately and not what it ever needed.
#pragma once

#include <string_view>
#include <unordered_map>

#include "core/ordered_map.h"
#include "core/singleton.h"
#include "core/string_utils.h"
#include "engine/object/object.h"
#include "engine/object/template.h"
#include "frame/pools/object_pool.h"

namespace kivo {

class EngineObjectPool {
 public:
  static EngineObjectPool& Instance() { return Singleton<EngineObjectPool>(); }

  void Warm(std::string_view resourcePath, int amount);

  Object* GetObject(std::string_view resourcePath);  // null when there is no such template
  Object& GetObject(const Template& resource);

  // Does nothing to an object that is not handed out at present.
  void PoolObject(Object& usedInstance);

  static Object& CreateInstance(const Template& resource) { return resource.InstantiateInactive(); }

 private:
  using Pool = ObjectPool<Ref<Object>>;
  struct Loan {
    Ref<Object> instance;  // tells the borrowed object from a later one at the same address
    Pool* pool;
  };

  Pool* FindPool(std::string_view resourcePath);
  Pool& PoolOf(const Template& resource);
  Object& Lend(Pool& pool);
  void DestroyUnusedNowAndThen();

  OrderedMap<Template, std::unique_ptr<Pool>> pools_;
  std::unordered_map<const Object*, Loan> instanceResourceMap_;
  std::unordered_map<std::string, Pool*, StringHash, std::equal_to<>> pathResourceCache_;
  double lastCleared_ = 0;  // in game time
};

}  // namespace kivo
