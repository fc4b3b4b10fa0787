// The buttons, panels and reward rows of the seasonal events.
#pragma once

#include "entities/contexts.h"
#include "shop/rewards/reward_preview.h"
#include "ui/binding/view_model.h"

namespace kivo {

// One event: the one that its template names, or else the one that it is initialised with.
class InGameEventViewModel final : public ViewModelBase,
                                   public IAnyInGameEventStatusListener,
                                   public IAnyPlayerLevelListener,
                                   public IAnyCurrencyListener {
 public:
  static void Describe(Class<InGameEventViewModel>& c);

  void Initialize(const Value& arg) override;
  void Destroy() override;
  void OnUpdate() override;
  const std::string& GetEventId() const { return eventId_; }

  void OpenInGameEventTeaserPopup();
  void OpenInGameEventInfoPopup();
  void OnEnterWorld();
  void OnEventCollect();

  void OnAnyInGameEventStatus(MetaEntity& entity, InGameEventStatus value) override;
  void OnAnyPlayerLevel(MetaEntity&, int) override { UpdateContent(); }
  void OnAnyCurrency(MetaEntity& entity, double amount) override;

 private:
  void UpdateContent();
  void UpdateProgress();
  void UpdateCountdown();

  std::string eventId_;
  MetaEntityRef event_;
  ScopedEntity<MetaEntity> metaListener_;
  float timer_ = 0;

  std::string id_, name_, description_, worldId_, remainingTime_;
  InGameEventStatus status_ = InGameEventStatus::Disabled;
  bool isLocked_ = false;
  bool isBeingPlayed_ = false;
  int unlockLevel_ = 0, level_ = 1, totalLevel_ = 0;
  double remainingTimeSeconds_ = 0, duration_ = 0, xp_ = 0, requiredXp_ = 0;
  RewardPreview reward_;
  Color color_;
};

// Shows those of the events below it that are not Disabled.
class InGameEventsViewModel final : public ViewModelBase, public IAnyInGameEventStatusListener {
 public:
  void Initialize(const Value& arg) override;
  void Destroy() override { metaListener_.Reset(); }
  void OnAnyInGameEventStatus(MetaEntity&, InGameEventStatus) override { UpdateContent(); }

 private:
  void UpdateContent();

  ScopedEntity<MetaEntity> metaListener_;
};

// One row of an event's reward track.
class EventRewardViewModel final : public ViewModelBase {
 public:
  static void Describe(Class<EventRewardViewModel>& c);
  void SetContent(int lvl, int playerLevel, const std::string& rewardId, double rewardAmount, bool isLastItem);

 private:
  int level_ = 0;
  int playerLevel_ = 0;
  bool isLastItem_ = false;
  RewardPreview reward_;
};

}  // namespace kivo
