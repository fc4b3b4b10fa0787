// The small view models of the head-up display and the loading screen.
#pragma once

#include "ecs/listeners.h"
#include "entities/listeners.h"
#include "ui/binding/view_model.h"

namespace kivo {

class CanvasGroup;

// The level and the experience towards the next. At the last level the bar is full.
class PlayerLevelViewModel final : public ViewModelBase, public IPlayerLevelListener, public ICurrencyListener {
 public:
  static void Describe(Class<PlayerLevelViewModel>& c);
  void Initialize(const Value& arg) override;
  void Destroy() override { subscriptions_.clear(); }
  void OnPlayerLevel(MetaEntity&, int) override { Refresh(); }
  void OnCurrency(MetaEntity&, double) override { Refresh(); }

 private:
  void Refresh();

  int level_ = 0;
  double xpAmount_ = 0;
  double maxXpAmount_ = 0;
  bool isMaxedOut_ = false;
  std::vector<Subscription> subscriptions_;
};

class SplashScreenViewModel final : public ViewModelBase {
 public:
  static void Describe(Class<SplashScreenViewModel>& c);
  void SetCurrent(double current) { SetProperty(current_, current, "Current"); }
  void SetMax(double max) { SetProperty(max_, max, "Max"); }
  void Close();

 private:
  Routine FadeOut();

  Ref<CanvasGroup> canvasGroup_;
  Ref<Object> bar_;
  double current_ = 0;
  double max_ = 0;
};

// Hides itself when initialised, so it shows only in mode None.
class FpsViewModel final : public ViewModelBase {
 public:
  static void Describe(Class<FpsViewModel>& c);
  void Initialize(const Value&) override { Owner().SetActive(false); }
  void OnUpdate() override;

 private:
  std::string fps_;
  float deltaTime_ = 0;
};

class EnergyViewModel final : public ViewModelBase {
 public:
  static void Describe(Class<EnergyViewModel>& c);
  void Initialize(const Value& arg) override;
  void Refill();

 private:
  std::string refillCost_;
  int adRewardAmount_ = 0;
};

}  // namespace kivo
