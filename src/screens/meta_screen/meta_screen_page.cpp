/*
 * Gives a page two nested pairs of hooks: Show and Hide run with the whole screen, Enter and Exit
 * when this page becomes or stops being the current one. The base class handles transitions and
 * base panels, then calls the On... hook, where the settings and shop pages add their own work.
 */
#include "screens/meta_screen/meta_screen_page.h"

#include "engine/object/time.h"
#include "entities/contexts.h"
#include "frame/services/game_services.h"
#include "platform/desktop.h"
#include "screens/settings/link_settings.h"
#include "screens/settings/settings_controls.h"
#include "services/game/analytics_handler_service.h"
#include "ui/binding/view_model.h"
#include "ui/framework/ui_base_panels.h"

namespace kivo {
namespace {

void ShowNoPanels() { UIBasePanels().LoadBasePanels(true); }

}  // namespace

void MetaScreenPage::Describe(Class<MetaScreenPage>& c) {
  c.Base<Component>();
  c.Field("pageId", &MetaScreenPage::pageId_);
  c.Field("panels", &MetaScreenPage::panels_);
}

void MetaScreenPage::Show(bool animate) {
  if (animate) Transitions().AnimateAppear({});
  OnShow();
}

// Exactly one branch takes care of the completion, which may be empty for a page that nobody waits
// for. OnHide does not wait for the transition to end.
void MetaScreenPage::Hide(bool animate, Completion onComplete) {
  if (animate) {
    Transitions().AnimateDisappear(std::move(onComplete));
  } else if (onComplete) {
    onComplete();
  }
  OnHide();
}

void MetaScreenPage::Enter() {
  if (panels_.empty()) {
    ShowNoPanels();
  } else {
    Resources::Load<UIBasePanels>(panels_)->LoadBasePanels(true);
  }
  OnEnter();
}

void MetaScreenPage::Exit() {
  // A page without panels of its own already has the default ones loaded, so there is nothing to
  // put back.
  if (!panels_.empty()) ShowNoPanels();
  OnExit();
}

TransitionController& MetaScreenPage::Transitions() {
  // Built on first use, so a page that is never animated has no controller.
  return transitions_ ? *transitions_ : transitions_.emplace(Owner());
}

void SettingsMetaScreenPage::Describe(Class<SettingsMetaScreenPage>& c) {
  c.Base<MetaScreenPage>();
  c.Field("controls", &SettingsMetaScreenPage::controls_);
  c.Action("OpenDiscord", [](SettingsMetaScreenPage&) { OpenUrl(LinkSettings::Current().chatLink); });
}

void SettingsMetaScreenPage::OnShow() { controls_->Refresh(); }

void ShopMetaScreenPage::Describe(Class<ShopMetaScreenPage>& c) {
  c.Base<MetaScreenPage>();
  c.Field("viewModel", &ShopMetaScreenPage::viewModel_);
}

void ShopMetaScreenPage::OnUpdate() {
  // Adds up frame times; OnEnter sets the sum back to 0 for each visit.
  if (MetaCtx().hasStats()) MetaCtx().stats().data.shopDuration += Time::Delta();
}

// OnHide undoes this, so the view model lives as long as the screen is shown, whichever page is
// current.
void ShopMetaScreenPage::OnShow() {
  if (viewModel_) viewModel_->Initialize({});
}

void ShopMetaScreenPage::OnHide() {
  if (viewModel_) viewModel_->Destroy();
}

void ShopMetaScreenPage::OnEnter() {
  StatsData& stats = MetaCtx().stats().data;
  ++stats.shopOpenIndex;
  stats.shopDuration = 0;
  stats.shopLastSelectedItem.clear();
  stats.shopSource = "tab";
  // Sent last, when the stats already describe the new visit.
  GameServices::AnalyticsHandler().SendIAPFunnelEvent("shop_open");
}

}  // namespace kivo
