/*
 * Runs records through their flights with one routine each. activeObjects_ holds a record from
 * creation until Finish, and objectsByTarget_ lets a moving target re-aim those bound for it.
 * ResumeFlyingObject aims the record and starts Fly, which takes an instance from the pool in
 * TakeOff, waits for its flight, then calls Reach and Finish. Cancelling ends in the same Finish,
 * and the flags isReached and isDestroyed make whichever path comes second do nothing.
 */
#include "ui/flying/flying_object_module.h"

#include <ranges>

#include "core/log.h"
#include "engine/draw/camera.h"
#include "engine/object/rect_transform.h"
#include "frame/pools/engine_object_pool.h"
#include "ui/flying/flying_object.h"
#include "ui/flying/flying_object_target.h"

namespace kivo {
namespace {

void Raise(const Signal<const FlyingObjectData&>& event, const FlyingObjectData& data) {
  Guarded("a handler of a flying object", [&] { event(data); });
}

}  // namespace

void FlyingObjectModule::LayerData::Describe(Class<LayerData>& c) {
  c.Field("id", &LayerData::id);
  c.Field("transform", &LayerData::transform);
}

void FlyingObjectModule::Describe(Class<FlyingObjectModule>& c) {
  c.Base<UIModule>();
  c.Field("targetRoot", &FlyingObjectModule::targetRoot_);
  c.Field("uiCamera", &FlyingObjectModule::uiCamera_);
  c.Field("layers", &FlyingObjectModule::layers_);
}

void FlyingObjectModule::Initialize() {
  // Inactive elements are included, so a target that is hidden now can still be found by id later.
  for (FlyingObjectTarget* target : targetRoot_->FindAllInChildren<FlyingObjectTarget>(Include::Inactive)) {
    target->OnRegistered(*this);
    if (target->IsDynamic()) target->OnPositionChanged.Connect(this, &FlyingObjectModule::ReAim);
  }
  for (const LayerData& layer : layers_) {
    if (!layerMap_.emplace(layer.id, layer.transform).second) throw Error("Two flying layers are named '{}'", layer.id);
  }
}

void FlyingObjectModule::CreateFlyingObject(FlyingRecord data, bool createPaused) {
  activeObjects_[data->assetPath].push_back(data);
  if (!createPaused) ResumeFlyingObject(data);
  Raise(OnFlyingObjectCreated, *data);
}

void FlyingObjectModule::ResumeFlyingObject(FlyingRecord data) {
  if (data->HasTakenOff()) return;
  if (const Object* start = FindTarget(data->startId)) {
    data->startViewportPosition = WorldToViewportPoint(start->Position());
  }
  if (HasTarget(data->targetId)) objectsByTarget_[data->targetId].push_back(data);
  // TakeOff places the instance at StartCanvasPosition, so the record must be aimed before Fly
  // starts.
  Aim(*data);
  StartRoutine(Fly(std::move(data)));
}

// The result points into the live map: the list shrinks as flights finish, so copy it before
// cancelling its records.
const std::vector<FlyingRecord>* FlyingObjectModule::GetFlyingObjectsWithId(std::string_view assetPath) const {
  const auto found = activeObjects_.find(assetPath);
  return found == activeObjects_.end() ? nullptr : &found->second;
}

bool FlyingObjectModule::HasFlyingObject() const {
  // Finish empties the lists but leaves their keys, so the map's own size does not tell whether
  // something is left.
  return std::ranges::any_of(activeObjects_, [](const auto& entry) { return !entry.second.empty(); });
}

void FlyingObjectModule::CancelFlyingObject(FlyingRecord data, bool silent) {
  if (!data->instance || data->isDestroyed) return;
  // Marked as reached before anything is raised, so that a later Reach from Fly cannot call the
  // record's callback.
  const bool hadReached = std::exchange(data->isReached, true);
  if (!silent && !hadReached) Raise(OnFlyingObjectReached, *data);
  Finish(data, silent);
}

void FlyingObjectModule::CancelAllFlyingObjects(bool silent) {
  // Iterates over a copy, because Finish erases from the lists of activeObjects_ while this loop
  // runs.
  for (const auto& [assetPath, records] : ById<std::vector<FlyingRecord>>(activeObjects_)) {
    for (const FlyingRecord& data : std::views::reverse(records)) CancelFlyingObject(data, silent);
  }
}

Vec2 FlyingObjectModule::WorldToViewportPoint(Vec2 point) const {
  const Rect view = Camera::ViewOf(uiCamera_ ? uiCamera_.Get() : Camera::Main());
  return (point - view.min) / view.Size();
}

Object* FlyingObjectModule::FindTarget(std::string_view id) const {
  const auto found = targets_.find(id);
  return id.empty() || found == targets_.end() ? nullptr : found->second.Get();
}

Object& FlyingObjectModule::LayerOf(const FlyingObjectData& data) const {
  const auto found = layerMap_.find(data.layer.empty() ? FlyingLayers::kDefault : data.layer);
  return found != layerMap_.end() && found->second ? *found->second : *targetRoot_;
}

void FlyingObjectModule::Aim(FlyingObjectData& data) const {
  if (const Object* target = FindTarget(data.targetId)) {
    data.endViewportPosition = WorldToViewportPoint(target->Position());
  }
  // Converts both ends, even when no target was found. On a canvas of 1000 by 2000, viewport (0.5,
  // 1) becomes (0, 1000).
  data.UpdateCanvasPositions(targetRoot_->Rectangle().Size());
}

void FlyingObjectModule::ReAim(const std::string& targetId) {
  for (const FlyingRecord& data : objectsByTarget_[targetId]) Aim(*data);
}

RoutineHandle FlyingObjectModule::TakeOff(const FlyingRecord& data) {
  Object* instance = EngineObjectPool::Instance().GetObject(data->assetPath);
  if (!instance) throw Error("There is no flying object '{}'", data->assetPath);
  // Stored before StartFlying, so that Finish can return the instance to the pool even if the
  // start throws.
  data->instance = instance;
  instance->SetParent(&LayerOf(*data));
  instance->SetLocalPosition(Vec3(data->StartCanvasPosition, 0));
  // A pooled instance may still have the scale and rotation its last flight left.
  instance->SetLocalScale(1.f);
  instance->SetLocalRotation(0);
  return instance->Get<IFlyingObject>().StartFlying(*data, [this, data] { Reach(*data); });
}

// The flight runs on the instance, so putting that back into the pool ends it.
Routine FlyingObjectModule::Fly(FlyingRecord data) {
  RoutineHandle flight;
  Guarded("the take-off of a flying object", [&] { flight = TakeOff(data); });
  if (flight.IsRunning()) co_await flight;
  // Does nothing after a normal arrival; it makes the record reach when the take-off failed or the
  // flight ended early.
  Reach(*data);
  Finish(data, false);
}

void FlyingObjectModule::Reach(FlyingObjectData& data) {
  if (std::exchange(data.isReached, true)) return;
  Raise(OnFlyingObjectReached, data);
  if (data.onReached) Guarded("a flying object's callback", data.onReached);
}

void FlyingObjectModule::Finish(const FlyingRecord& data, bool silent) {
  if (std::exchange(data->isDestroyed, true)) return;
  if (!silent) Raise(OnFlyingObjectDestroyed, *data);
  std::erase(activeObjects_[data->assetPath], data);
  std::erase(objectsByTarget_[data->targetId], data);
  if (const Ref<Object> instance = std::exchange(data->instance, {}))
    EngineObjectPool::Instance().PoolObject(*instance);
}

}  // namespace kivo
