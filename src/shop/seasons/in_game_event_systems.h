// The life of a seasonal event: Disabled, NotStarted (announced), Started, Ended (waiting to be collected), Disabled.
#pragma once

#include "entities/contexts.h"

namespace kivo {

// Lifts an event's level lock. The lock keeps the player out, but does not hold up the event.
class LevelCompletedEventTriggerSystem final : public ReactiveSystem<MetaEntity> {
 public:
  explicit LevelCompletedEventTriggerSystem(Contexts& contexts);
  void Initialize() override { Unlock(); }

 private:
  bool Filter(MetaEntity&) override { return true; }
  void Execute(const MetaEntities&) override { Unlock(); }
  void Unlock();

  MetaGroup locked_;
};

// Looks at the events of one status once a second. All such systems tick in the same frame.
class InGameEventClockSystem : public System {
 public:
  void Execute() final;

 protected:
  InGameEventClockSystem(Contexts& contexts, InGameEventStatus status)
      : events_(contexts.meta().GetGroup(MetaMatcher::InGameEvent)), status_(status) {}

 private:
  virtual void Tick(MetaEntity& event, DateTime now) = 0;

  MetaGroup events_;
  InGameEventStatus status_;
  float timer_ = 0;
};

class EnableInGameEventSystem final : public InGameEventClockSystem {
 public:
  explicit EnableInGameEventSystem(Contexts& contexts)
      : InGameEventClockSystem(contexts, InGameEventStatus::Disabled) {}

 private:
  void Tick(MetaEntity& event, DateTime now) override;
};

class StartInGameEventSystem final : public InGameEventClockSystem {
 public:
  explicit StartInGameEventSystem(Contexts& contexts)
      : InGameEventClockSystem(contexts, InGameEventStatus::NotStarted),
        worldSwitches_(
            contexts.meta().GetGroup(MetaMatcher::AnyOf(MetaMatcher::SwitchWorld, MetaMatcher::EnterWorld))) {}

 private:
  void Tick(MetaEntity& event, DateTime now) override;
  void Start(MetaEntity& event);
  void Tease(const std::string& eventId);

  MetaGroup worldSwitches_;
  bool hasWaited_ = false;  // the first quiet tick passes, to let the screen settle
};

class CheckInGameEventSystem final : public InGameEventClockSystem {
 public:
  explicit CheckInGameEventSystem(Contexts& contexts) : InGameEventClockSystem(contexts, InGameEventStatus::Started) {}

 private:
  void Tick(MetaEntity& event, DateTime now) override;
};

// Sends the player home and shows what they earned.
class EndInGameEventSystem final : public System {
 public:
  explicit EndInGameEventSystem(Contexts& contexts);
  void Execute() override;

 private:
  MetaGroup requests_;
};

// Pays one reward for each completed level, once, and clears the event's world away.
class DisableInGameEventSystem final : public System {
 public:
  explicit DisableInGameEventSystem(Contexts& contexts);
  void Execute() override;

 private:
  MetaGroup requests_;
  MetaGroup worldSwitches_;
};

// Ends an event as soon as its last level is reached. It is in no group: events run their full time.
class InGameEventLevelUpSystem final : public ReactiveSystem<MetaEntity> {
 public:
  explicit InGameEventLevelUpSystem(Contexts& contexts)
      : ReactiveSystem(contexts.meta(), MetaMatcher::PlayerLevel.Added()) {}

 private:
  bool Filter(MetaEntity&) override { return true; }
  void Execute(const MetaEntities&) override;
};

struct InGameEventSystems : Feature {
  explicit InGameEventSystems(Contexts& contexts);
};

}  // namespace kivo
