/*
 * Runs the shop and the small popups around it. Before the shop appears, the statistics of the
 * visit start anew; a few frames later the layout is rebuilt and the list scrolls to the requested
 * section, while updates add up the visit's duration. The tutorial's signals lock and unlock the
 * same scroll view that focusing moves. The confirmation popup runs the callback it was given, and
 * the redirect popup hands its source on to the shop.
 */
#include "screens/popups/shop_popups.h"

#include "core/string_utils.h"
#include "engine/motion/tween.h"
#include "engine/object/rect_transform.h"
#include "engine/object/references.h"
#include "engine/object/time.h"
#include "engine/text/text.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "entities/contexts.h"
#include "frame/config/config_manager.h"
#include "frame/services/app_services.h"
#include "frame/services/engine_host_service.h"
#include "frame/services/game_services.h"
#include "frame/util/dbg.h"
#include "frame/view/sprite_loader.h"
#include "screens/popups/ui_helper.h"
#include "screens/popups/ui_views.h"
#include "screens/tutorial/tutorial_service.h"
#include "services/game/analytics_handler_service.h"
#include "shop/views/shop_view_models.h"
#include "ui/preview/object_preview.h"

namespace kivo {

void ShopPopup::Describe(Class<ShopPopup>& c) {
  c.Base<UIPopup>();
  c.Field("scrollRect", &ShopPopup::scrollRect_);
  c.Field("infoPopup", &ShopPopup::infoPopup_);
  c.Property("ChestName", &ShopPopup::chestName_);
  c.Property("ChestDescription", &ShopPopup::chestDescription_);
  c.Property("IsPremium", &ShopPopup::isPremium_);
  c.Action("ClosePopover", &ShopPopup::ClosePopover);
}

void ShopPopup::Open() { UIViews::Shop.Show(); }

// What the tutorial points at must stay where it is.
void ShopPopup::OnInitialized() {
  TutorialService& tutorial = GameServices::Tutorial();
  tutorial.FlowStarted.Connect(*this, [this](const FlowEventArgs&) { scrollRect_->SetEnabled(false); });
  tutorial.FlowEnded.Connect(*this, [this](const FlowEventArgs&) { scrollRect_->SetEnabled(true); });
}

void ShopPopup::OnBeforeAppear() {
  StatsData& stats = MetaCtx().stats().data;
  // The index goes on counting over visits, while the duration and the last selection belong to a
  // single one.
  ++stats.shopOpenIndex;
  stats.shopDuration = 0;
  stats.shopLastSelectedItem.clear();
  ClosePopover();

  IEngineHostService& host = AppServices::EngineHost();
  // The rebuild comes well before the scroll in frame 8, because ScrollTo measures the section's
  // position and the content's height, and both depend on the layout.
  host.DelayedCallByFrame(*this, 2, [this] { RefreshContentFitter(scrollRect_->Owner()); });
  host.DelayedCallByFrame(*this, 8, [this] {
    // The popup may have been closed during these eight frames, so it is asked again.
    if (IsActive() && !Properties().focus.empty()) FocusOn(Properties().focus);
  });
}

void ShopPopup::OnAfterAppear() {
  Dbg::Log("Focus: " + Properties().focus);
  MetaCtx().stats().data.shopSource = Properties().source;
  GameServices::AnalyticsHandler().SendIAPFunnelEvent("shop_open");
}

void ShopPopup::OnUpdate() { MetaCtx().stats().data.shopDuration += Time::Delta(); }

void ShopPopup::RefreshContentFitter(const Object& root) {
  if (root.IsActiveInHierarchy()) Layout::RebuildNow(root);
}

// Takes the first section whose object name contains the word in any case: "chest" would match
// "BigChests". Without a match nothing scrolls.
void ShopPopup::FocusOn(const std::string& word) {
  const auto sections = scrollRect_->Content().Owner().FindAllInChildren<ShopCategoryViewModel>();
  const auto match = std::ranges::find_if(
      sections, [&](const auto* section) { return ContainsIgnoreCase(section->Owner().Name(), word); });
  if (match != sections.end()) ScrollTo((*match)->Owner().Rectangle());
  // A popup created while a flow was already running has missed FlowStarted, so the tutorial's
  // state is asked for directly.
  scrollRect_->SetEnabled(!GameServices::Tutorial().IsTutorialActive());
}

void ShopPopup::ScrollTo(const RectTransform& section) {
  RectTransform& content = scrollRect_->Content();
  // Positions run downwards as negative y: a section at -600 whose rectangle reaches 100 above
  // that has its top at -500, so the content must move up by 500.
  const float top = section.AnchoredPosition().y + section.LocalRect().max.y;
  const float limit = content.Size().y - scrollRect_->Viewport().Size().y;
  // With content 1200 high in a viewport of 800 the limit is 400, and the 500 becomes 400. Content
  // shorter than the viewport makes the limit negative, and the outer max then gives 0.
  const float target = std::max(0.f, std::min(-top, limit));
  Dbg::Log(fmt::format("Focus pos:{} TotalSizeY:{}Actual pos:{} Limit: {}", target, content.Size().y, top, limit));
  // Movement left over from a drag would pull against the tween.
  scrollRect_->StopMovement();
  Tweens::AnchoredMove(content.Owner(), {0, target}, 0.25f);
}

void ShopPopup::OpenPopup(const RectTransform& rewardTransform, const ConfigEntity& entity) {
  constexpr Vec2 kFromTopRight{-165, -50};
  // Just this one product turns the premium look on; for others the flag is cleared again, as the
  // bubble is reused.
  SetProperty(isPremium_, entity.uniqueId().id == "qm_shop_chest_2", "IsPremium");
  SetProperty(chestName_, entity.info().name, "ChestName");
  SetProperty(chestDescription_, entity.info().description, "ChestDescription");

  // The world position puts the bubble on the reward first, since the shift below is relative to
  // where it then stands. For a reward of 200 by 100 that shift is (100 - 165, 50 - 50), or 65 to
  // the left.
  infoPopup_->SetPosition(Vec2(rewardTransform.Owner().Position()));
  RectTransform& bubble = infoPopup_->Rectangle();
  bubble.SetAnchoredPosition(bubble.AnchoredPosition() + rewardTransform.Size() * 0.5f + kFromTopRight);
  infoPopup_->SetActive(true);
}

void ShopConfirmationPopup::Describe(Class<ShopConfirmationPopup>& c) {
  c.Base<UIPopup>();
  c.Property("Cost", &ShopConfirmationPopup::cost_);
  c.Action("Purchase", &ShopConfirmationPopup::Purchase);
}

void ShopConfirmationPopup::OnPropertiesSet() {
  SetProperty(cost_, UIHelper::FormatCurrency(Properties().costCurrency, Properties().costAmount), "Cost");
}

void ShopConfirmationPopup::Purchase() {
  if (IsDisappearing()) return;  // a double tap buys once
  // The local copy stays valid whatever the callback does to the popup's properties. It runs
  // before Close, so if it throws, the popup stays open.
  if (const auto purchase = Properties().purchase) purchase();
  Close();
}

void ShopInformationPopup::Describe(Class<ShopInformationPopup>& c) {
  c.Base<UIPopup>();
  c.Property("Name", &ShopInformationPopup::name_);
  c.Property("Price", &ShopInformationPopup::price_);
  c.Property("Currency", &ShopInformationPopup::currency_);
  c.Property("Image", &ShopInformationPopup::image_);
}

void ShopInformationPopup::OnBeforeAppear() {
  const auto& info = ConfigManager::GetConfig(Properties().itemId)->info();
  name_ = info.name;
  image_ = SpriteLoader::GetSprite(info.image);
  // Announced after the fields are set, so that binders reading them now get the new item.
  OnPropertyChanged("Price", "Name", "Currency", "Image");
}

void ShopRedirectPopup::Describe(Class<ShopRedirectPopup>& c) {
  c.Base<UIPopup>();
  c.Action("Redirect", &ShopRedirectPopup::Redirect);
}

void ShopRedirectPopup::Redirect() {
  // Copied before Hide, so that the source no longer depends on this popup's properties; the
  // lambda holds its own copy too.
  const std::string source = Properties().source;
  UIViews::ShopRedirect.Hide();
  UIViews::Shop.Show([source](ShopPopupProperties& properties) { properties.source = source; });
}

void UIRewardNode::Describe(Class<UIRewardNode>& c) {
  c.Base<Component>();
  c.Field("preview", &UIRewardNode::preview_);
  c.Field("title", &UIRewardNode::title_);
}

void UIRewardNode::Set(const std::string& objectId) {
  preview_->SetObjectID(objectId);
  // An id without a configuration, or one without info, leaves the previous title standing, though
  // the preview has already changed.
  if (const ConfigEntityRef config = ConfigManager::GetConfig(objectId); config && config->hasInfo())
    title_->SetText(config->info().name);
}

}  // namespace kivo
