// What is seen of collecting: the finger's trail, and the things that wait to be picked up.
#pragma once

#include "board/views/game_element_view_controller.h"
#include "engine/object/references.h"

namespace kivo {

class Animator;
class CircleCollider;
class SpriteRenderer;
class TrailRenderer;

// A streak behind the finger, and the sickle while it is down on or near the board.
class FingerTrailView final : public GameElementViewController, public IFingerListener {
 public:
  static void Describe(Class<FingerTrailView>& c);
  void Show() override;
  void RegisterListeners(GameEntity& entity) override;
  void OnPosition(GameEntity& entity, Vec3 value) override;
  void OnFinger(GameEntity& entity, bool dragging) override;

 private:
  static bool IsInFram(Vec2 pos, bool dragging);

  Ref<SpriteRenderer> toolSprite_;
  Ref<TrailRenderer> trailRenderer_;
};

// A pick-up cannot be taken while it hops onto the board, so the swipe that ripened it does not take it unseen.
class PickUpViewController : public GameElementViewController, public IMoveListener, public IMoveRemovedListener {
 public:
  static void Describe(Class<PickUpViewController>& c);
  void Show() override;
  void RegisterListeners(GameEntity& entity) override;
  void OnMove(GameEntity& entity, Vec3, Vec3, const GameEntityRef&, float, float, EaseType, bool) override {
    UpdateCollider(entity);
  }
  void OnMoveRemoved(GameEntity& entity) override { UpdateCollider(entity); }

 private:
  void UpdateCollider(GameEntity& entity);

  Ref<Animator> animator_;  // if set, plays "ItemJump" on showing
  Ref<CircleCollider> collider_;
};

class WorldCurrencyViewController final : public PickUpViewController {};

class ProductViewController final : public PickUpViewController {
 public:
  static void Describe(Class<ProductViewController>& c);
  void Show() override;

 private:
  Ref<SpriteRenderer> renderer_;
};

}  // namespace kivo
