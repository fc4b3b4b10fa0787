// What is seen of the butterfly event: the butterflies on the board, and the event's icon and popup.
#pragma once

#include <array>

#include "board/collect/collect_views.h"
#include "entities/contexts.h"
#include "shop/butterflies/butterfly_event_helper.h"
#include "shop/rewards/reward_preview.h"
#include "ui/binding/view_model.h"

namespace kivo {

// Adds nothing to PickUpViewController; it gives butterflies a class of their own to register.
class ButterflyViewController final : public PickUpViewController {};

// Holds a copy of the running event's state for the bound view. World and event notices arrive
// through metaListener_, level and piece notices through the two subscriptions, and the private
// update methods copy the values over and announce them.
class ButterflyEventViewModel final : public ViewModelBase,
                                      public IAnyButterflyEventListener,
                                      public IAnyButterflyEventRemovedListener,
                                      public ILevelListener,
                                      public IPieceListener,
                                      public IAnyWorldListener {
 public:
  static void Describe(Class<ButterflyEventViewModel>& c);

  void Initialize(const Value& arg) override;
  void Destroy() override;
  void OpenPopup();

  void OnAnyButterflyEvent(MetaEntity& entity, float timer, ButterflyEventState state) override;
  void OnAnyButterflyEventRemoved(MetaEntity&) override { UpdateContent(); }
  void OnLevel(MetaEntity& entity, int value) override;
  void OnPiece(MetaEntity&, int) override { UpdatePiece(); }
  void OnAnyWorld(MetaEntity&, const std::string&) override { UpdateContent(); }

 private:
  struct Reward : RewardPreview {
    bool isCurrency = false;
    bool isBird = false;
  };

  // Forgets the event and its subscriptions but keeps the texts and sprites last shown.
  void Reset();
  void UpdateContent();
  void UpdateRemainingTime();
  void UpdatePiece();
  void SetReward();

  Ref<Object> completeVFX_;  // optional
  ScopedEntity<MetaEntity> metaListener_;
  // Empty while no event runs; UpdateRemainingTime, UpdatePiece and SetReward need it set.
  MetaEntityRef eventMetaEntity_;
  Subscription levelChanges_, pieceChanges_;

  std::string name_, description_, unlockText_, remainingTime_;
  // Starts at -1, which a time clamped to zero or more cannot equal, so the first update writes
  // the text.
  int secondsShown_ = -1;
  int level_ = 0, piece_ = 0, requiredPieces_ = 0;
  Sprite body_, leftWing_, rightWing_;
  std::array<Reward, ButterflyEventHelper::kRewardsAhead> rewards_;
};

}  // namespace kivo
