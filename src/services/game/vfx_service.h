// Plays visual effects out of the object pool: GameServices::VFX().Play("Prefabs/VFX/LeavesVFX", position).
// An effect goes back to the pool by itself when it is over; a looping one when it is cancelled.
#pragma once

#include <map>
#include <string>

#include "core/math.h"
#include "frame/services/service.h"

namespace kivo {

class Object;
class Template;
class VFXView;

// The placement is local to the parent; without one it is in the world.
struct VFXData {
  std::string path;
  Vec3 pos{0, 0, 0};
  Vec3 scale{1, 1, 1};
  Vec3 angles{0, 0, 0};  // degrees; only z turns anything
  Ref<Object> parent;
};

class VFXService final : public AbstractService {
 public:
  static constexpr int kNoEffect = -1;

  // Each returns the effect's id, which is never used again; or kNoEffect when there is no such effect.
  int Play(std::string resourcePath, Vec3 position, Object* parent = nullptr);
  int Play(const Template& resource, Vec3 position, Object* parent = nullptr);
  int Play(const VFXData& data);

  // Ignores an effect that is over.
  void Cancel(int id);

 private:
  int Start(Object& instance, const VFXData& placement);
  void OnCompleted(VFXView& view);

  std::map<int, Ref<VFXView>> vfxMap_;
  int counter_ = 0;
};

}  // namespace kivo
