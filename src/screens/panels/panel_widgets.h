// Small components of the head-up display.
#pragma once

#include "engine/input/pointer.h"
#include "engine/object/references.h"
#include "entities/contexts.h"
#include "ui/framework/ui_widget.h"

namespace kivo {

class Image;
class Text;

// Writes a currency's amount, less the coins still flying to it, while its frame is on screen.
class UICurrencyWidget final : public Component,
                               public IUIWidget,
                               public ICurrencyListener,
                               public ICurrencyRechargeListener,
                               public ICurrencyRechargeRemovedListener {
 public:
  static void Describe(Class<UICurrencyWidget>& c);

  void OnBeforeAppear(UIBase&, IUIProperties*) override;
  void OnAfterDisappear(UIBase&, IUIProperties*) override { Release(); }

  void OnCurrency(MetaEntity&, double) override { ShowAmount(); }
  void OnCurrencyRecharge(MetaEntity&, float current, float duration) override;
  void OnCurrencyRechargeRemoved(MetaEntity&) override;

 private:
  void ShowAmount();
  void FollowRecharge(MetaEntity& currency);
  void Release();

  std::string currencyId_;
  Ref<Text> currencyAmount_;
  Ref<Text> rechargeTimer_;  // optional
  std::vector<Subscription> subscriptions_;
  Connection arrivals_;
};

// Flashes images that are invisible otherwise. A flash that is started again rises from where it is.
class SeedButtonAlphaAnimation final : public Component {
 public:
  static void Describe(Class<SeedButtonAlphaAnimation>& c);

  void OnAwake() override { SetAlpha(0); }
  void OnDisable() override { SetAlpha(0); }
  void Play();

 private:
  Routine Flash();
  Routine Fade(float from, float to, float duration);
  void SetAlpha(float alpha);

  std::vector<Ref<Image>> images_;
  float upDuration_ = 0.1f;
  float stayDuration_ = 0.25f;
  float downDuration_ = 1;
  RoutineHandle flash_;
};

// Hides the booster panel as soon as it is touched.
class BoosterCloseButton final : public Component, public IPointerHandler {
 public:
  static void Describe(Class<BoosterCloseButton>& c);
  void OnPointerDown(const PointerEvent&) override { boosterPanel_->SetActive(false); }

 private:
  Ref<Object> boosterPanel_;
};

}  // namespace kivo
