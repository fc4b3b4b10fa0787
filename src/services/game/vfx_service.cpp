/*
 * Plays pooled effects and tracks the running ones by id in vfxMap_. The Play overloads fetch an
 * instance and meet in Start, which registers and shows it; the view's Completed signal leads to
 * OnCompleted, which returns the instance to the pool.
 */
#include "services/game/vfx_service.h"

#include "frame/pools/engine_object_pool.h"
#include "frame/util/dbg.h"
#include "services/game/vfx_view.h"

namespace kivo {

int VFXService::Play(std::string resourcePath, Vec3 position, Object* parent) {
  return Play({.path = std::move(resourcePath), .pos = position, .parent = parent});
}

int VFXService::Play(const Template& resource, Vec3 position, Object* parent) {
  return Start(EngineObjectPool::Instance().GetObject(resource), {.pos = position, .parent = parent});
}

int VFXService::Play(const VFXData& data) {
  Object* instance = EngineObjectPool::Instance().GetObject(data.path);
  return instance ? Start(*instance, data) : kNoEffect;
}

void VFXService::Cancel(int id) {
  if (const auto running = vfxMap_.find(id); running != vfxMap_.end() && running->second) running->second->Cancel();
}

int VFXService::Start(Object& instance, const VFXData& placement) {
  VFXView* view = instance.Find<VFXView>();
  if (!view) {
    Dbg::LogError(fmt::format("The object '{}' has no effect view component", instance.Name()));
    EngineObjectPool::Instance().PoolObject(instance);
    return kNoEffect;
  }
  std::erase_if(vfxMap_, [](const auto& effect) { return !effect.second; });  // those that died with their parents
  // Each start takes a new number even when the pooled view is an old one, so a late Cancel with
  // an earlier id does not stop the newer effect.
  const int id = counter_++;
  vfxMap_[id] = view;
  // Connected before Show, so that an effect that completes at once is still returned to the pool.
  view->Completed.Connect(this, &VFXService::OnCompleted);

  instance.SetParent(placement.parent.Get());
  instance.SetLocalPosition(placement.pos);
  instance.SetLocalScale(placement.scale);
  instance.SetLocalRotation(placement.angles.z);
  view->Show(id);
  return id;
}

void VFXService::OnCompleted(VFXView& view) {
  vfxMap_.erase(view.ID());
  // The view is reused and Start connects it each time, so a connection left here would add up
  // with the next one.
  view.Completed.Disconnect(*this);
  EngineObjectPool::Instance().PoolObject(view.Owner());
}

}  // namespace kivo
