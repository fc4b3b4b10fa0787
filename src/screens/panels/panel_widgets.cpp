/*
 * Drives a currency counter and a button flash. The counter looks its currency up by id when it
 * appears, then redraws on currency events and when flying objects land, until Release drops its
 * subscriptions. The flash is one routine of fade in, stay and fade out, which Play starts afresh.
 */
#include "screens/panels/panel_widgets.h"

#include "engine/draw/image.h"
#include "engine/object/time.h"
#include "engine/text/text.h"
#include "frame/util/time_helper.h"
#include "ui/flying/flying_object_helper.h"
#include "ui/flying/flying_object_module.h"
#include "ui/viewmodels/currency_view_model.h"

namespace kivo {

void UICurrencyWidget::Describe(Class<UICurrencyWidget>& c) {
  c.Field("currencyId", &UICurrencyWidget::currencyId_);
  c.Field("currencyAmount", &UICurrencyWidget::currencyAmount_);
  c.Field("rechargeTimer", &UICurrencyWidget::rechargeTimer_);
}

void UICurrencyWidget::OnBeforeAppear(UIBase&, IUIProperties*) {
  // Appearing again must not leave the earlier subscriptions in place beside the new ones.
  Release();
  const MetaEntityRef currency = MetaCtx().GetEntityWithUniqueId(currencyId_);
  if (!currency) throw Error("Invalid currency id! {}", currencyId_);
  subscriptions_.push_back(currency->SubscribeCurrency(this));
  arrivals_ =
      FlyingObjectHelper::Module().OnFlyingObjectReached.Connect([this](const FlyingObjectData&) { ShowAmount(); });
  ShowAmount();
  // The recharge callbacks use rechargeTimer_ without a test, so a widget that has no timer text
  // must not subscribe to them.
  if (currency->isCurrencyRechargable() && rechargeTimer_) FollowRecharge(currency);
}

void UICurrencyWidget::FollowRecharge(MetaEntity& currency) {
  // Shows the present state once, since the subscriptions below report later changes.
  if (currency.hasCurrencyRecharge())
    OnCurrencyRecharge(currency, currency.currencyRecharge().current, currency.currencyRecharge().duration);
  else
    OnCurrencyRechargeRemoved(currency);
  subscriptions_.push_back(currency.SubscribeCurrencyRecharge(this));
  subscriptions_.push_back(currency.SubscribeCurrencyRechargeRemoved(this));
}

void UICurrencyWidget::Release() {
  subscriptions_.clear();
  arrivals_.Disconnect();
}

void UICurrencyWidget::ShowAmount() {
  // Rounds to the nearest whole number, so 12.6 shows as 13; in the default rounding mode a half
  // goes to the even neighbour, 2.5 to 2.
  currencyAmount_->SetText(std::to_string(SaturateCast<int64_t>(std::nearbyint(ShownCurrencyAmount(currencyId_)))));
}

void UICurrencyWidget::OnCurrencyRecharge(MetaEntity&, float current, float duration) {
  // Shows the time left: a current of 45 in a duration of 60 gives 15 seconds.
  rechargeTimer_->SetText(TimeHelper::FormatTime(duration - current));
}
void UICurrencyWidget::OnCurrencyRechargeRemoved(MetaEntity&) { rechargeTimer_->SetText(""); }

void SeedButtonAlphaAnimation::Describe(Class<SeedButtonAlphaAnimation>& c) {
  c.Field("images", &SeedButtonAlphaAnimation::images_);
  c.Field("upDuration", &SeedButtonAlphaAnimation::upDuration_);
  c.Field("stayDuration", &SeedButtonAlphaAnimation::stayDuration_);
  c.Field("downDuration", &SeedButtonAlphaAnimation::downDuration_);
  c.Action("Play", &SeedButtonAlphaAnimation::Play);
}

void SeedButtonAlphaAnimation::Play() {
  if (!Owner().IsActiveInHierarchy()) return;
  flash_.Stop();
  flash_ = StartRoutine(Flash());
}

Routine SeedButtonAlphaAnimation::Flash() {
  // Starts from the present alpha, so a Play that interrupts a flash does not make the images
  // jump.
  co_await Fade(images_.empty() ? 0 : images_.front()->Alpha(), 1, upDuration_);
  co_await Seconds(stayDuration_);
  co_await Fade(1, 0, downDuration_);
}

Routine SeedButtonAlphaAnimation::Fade(float from, float to, float duration) {
  for (float t = 0; t < duration; t += Time::Delta()) {
    SetAlpha(std::lerp(from, to, t / duration));
    co_await NextFrame();
  }
  // The loop stops short of the target: with a duration of 1 and frames of 0.4 it draws at 0, 0.4
  // and 0.8. A duration of 0 skips the loop, and with it the division, and lands here directly.
  SetAlpha(to);
}

void SeedButtonAlphaAnimation::SetAlpha(float alpha) {
  for (const Ref<Image>& image : images_) image->SetAlpha(alpha);
}

void BoosterCloseButton::Describe(Class<BoosterCloseButton>& c) {
  c.Field("boosterPanel", &BoosterCloseButton::boosterPanel_);
}

}  // namespace kivo
