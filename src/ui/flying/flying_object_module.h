// Flies short-lived interface objects (coins, icons, texts) from a point or a target to another.
//
// A record is created, then resumed (at once, unless it was created paused), then reached, then destroyed. Rewards are
// granted and counters catch up on arrival, so a resumed record always reaches, once, even when its flight fails.
#pragma once

#include <map>

#include "core/signal.h"
#include "engine/object/references.h"
#include "ui/flying/flying_object_data.h"
#include "ui/framework/ui_manager.h"

namespace kivo {

class Camera;

class FlyingObjectModule final : public UIModule {
 public:
  struct LayerData {
    static void Describe(Class<LayerData>& c);
    std::string id;
    Ref<Object> transform;  // centred on the target root
  };

  static void Describe(Class<FlyingObjectModule>& c);

  void Initialize() override;
  void Destroy() override {}
  void RegisterTarget(const std::string& id, Object& target) { targets_[id] = target; }
  bool HasTarget(std::string_view id) const { return FindTarget(id) != nullptr; }

  void CreateFlyingObject(FlyingRecord data, bool createPaused = false);
  void ResumeFlyingObject(FlyingRecord data);  // nothing for one that flies or has flown

  // The records of a template whose flight is not over, paused ones included. Null when there has never been one.
  const std::vector<FlyingRecord>* GetFlyingObjectsWithId(std::string_view assetPath) const;
  bool HasFlyingObject() const;

  // Paused records are left alone, and no record's own callback is called.
  void CancelFlyingObject(FlyingRecord data, bool silent);
  void CancelAllFlyingObjects(bool silent);

  Vec2 WorldToViewportPoint(Vec2 point) const;

  Signal<const FlyingObjectData&> OnFlyingObjectCreated;
  Signal<const FlyingObjectData&> OnFlyingObjectReached;
  Signal<const FlyingObjectData&> OnFlyingObjectDestroyed;

 private:
  template <class T>
  using ById = std::map<std::string, T, std::less<>>;

  Object* FindTarget(std::string_view id) const;
  Object& LayerOf(const FlyingObjectData& data) const;
  void Aim(FlyingObjectData& data) const;
  void ReAim(const std::string& targetId);
  RoutineHandle TakeOff(const FlyingRecord& data);
  Routine Fly(FlyingRecord data);
  void Reach(FlyingObjectData& data);
  void Finish(const FlyingRecord& data, bool silent);

  Ref<Object> targetRoot_;
  Ref<Camera> uiCamera_;  // the main camera when not set
  std::vector<LayerData> layers_;

  ById<std::vector<FlyingRecord>> activeObjects_;
  ById<std::vector<FlyingRecord>> objectsByTarget_;
  ById<Ref<Object>> targets_;
  ById<Ref<Object>> layerMap_;
};

}  // namespace kivo
