// The component on the root of every flying template. Each kind differs only in its flight.
#pragma once

#include <functional>
#include <vector>

#include "core/type_name.h"
#include "engine/object/references.h"
#include "ui/flying/flying_object_data.h"

namespace kivo {

class ParticleSystem;

class IFlyingObject {
 public:
  virtual ~IFlyingObject() = default;

  // Shows the object and flies it. The flight may go on after `onReached`, while its effects die out.
  // The caller keeps the record alive until the flight has ended.
  virtual RoutineHandle StartFlying(FlyingObjectData& data, std::function<void()> onReached) = 0;
};

class FlyingObjectBase : public Component, public IFlyingObject {
 public:
  static void Describe(Class<FlyingObjectBase>& c);

  RoutineHandle StartFlying(FlyingObjectData& data, std::function<void()> onReached) final;

 protected:
  using ParticleSystems = std::vector<Ref<ParticleSystem>>;

  // Every flight calls this once, on arrival.
  void Reach();

  // Calls `step` once a frame with the elapsed fraction of `duration`, from 0 to below 1.
  static Routine During(float duration, std::function<void(float)> step);
  static Routine WaitForParticles(ParticleSystems systems);
  static void CheckXPercent(FlyingObjectData& data, float fraction);

  // A control point far below `start` and a little to a random side, so that each of a burst swoops its own way.
  static Vec2 DipBelow(Vec2 start, float scatter);
  // On the curve that leaves `start`, is pulled towards `control` and ends at `end`.
  void PlaceOnCurve(float progress, Vec2 start, Vec2 control, Vec2 end);

 private:
  virtual Routine FlyRecord(FlyingObjectData& data) = 0;

  ActionList reached_;
  std::function<void()> onReached_;
};

template <std::derived_from<FlyingObjectData> T>
class FlyingObject : public FlyingObjectBase {
 protected:
  // The instance comes from a pool: set anew whatever an earlier flight may have changed.
  virtual Routine Fly(T& data) = 0;

 private:
  Routine FlyRecord(FlyingObjectData& data) final {
    T* typed = dynamic_cast<T*>(&data);
    if (!typed) throw Error("'{}' flies only a {}", data.assetPath, TypeName(typeid(T)));
    return Fly(*typed);
  }
};

}  // namespace kivo
