/*
 * Shows the farm in the scene and runs the purchase of a building's next level. The farm
 * controller picks the landscape by plot level and initializes the buildings below it; each
 * building creates a game entity that carries its config id, its view and a context UI. The widget
 * serving that entity reads the id and the view back from it, shows the price and, on a tap,
 * queues timed steps that fly the stars, play the effects, spend the currency and flag the
 * level-up. Building and widget both subscribe to the level, and so learn of its change.
 */
#include "meta/farm/farm_views.h"

#include "board/game/unique_id.h"
#include "engine/motion/animator.h"
#include "engine/text/text.h"
#include "frame/config/config_manager.h"
#include "frame/constants.h"
#include "frame/services/game_services.h"
#include "meta/currency/currency_extensions.h"
#include "meta/farm/farm_extensions.h"
#include "screens/tutorial/highlight_module.h"
#include "screens/tutorial/tutorial_events.h"
#include "services/game/effect_handler_service.h"
#include "shop/actions/actions.h"
#include "shop/catalogue/shop_extensions.h"
#include "ui/flying/flying_object_helper.h"
#include "ui/framework/ui_target_module.h"

namespace kivo {
namespace {

using Constants::Currency::STAR;

// The wait is pushed ahead of its step, so `seconds` counts from the end of whatever was queued
// before, not from the call.
void After(float seconds, std::function<void()> step) {
  ChapterQueue().Push<WaitForSecondsAction>(seconds);
  ChapterQueue().Push<CallbackAction>([step = std::move(step)] {
    step();
    return true;
  });
}

void FlyStarTo(Vec2 viewportPoint) {
  const Object* const counter = UIManager::GetModule<UITargetModule>()->GetTransform("StarIcon");
  const auto star = std::make_shared<FlyingObjectData>();
  star->assetPath = FlyingAssets::kStar;
  star->layer = FlyingLayers::kUnderPopups;
  // Without a counter on screen the star still flies, starting halfway across the viewport.
  star->startViewportPosition = counter ? FlyingObjectHelper::ViewportPointOf(*counter) : Vec2(0.5f, 1);
  star->endViewportPosition = viewportPoint;
  star->onReached = [] { GameServices::EffectHandler().PlayAudioFromGroup(Constants::Effects::BARN_VEGGIE_FLY_GROUP); };
  FlyingObjectHelper::Launch(star);
}

}  // namespace

void FarmViewController::Describe(Class<FarmViewController>& c) {
  c.Field("backgrounds", &FarmViewController::backgrounds_);
}

void FarmViewController::RegisterListeners(GameEntity& entity) {
  GameElementViewController::RegisterListeners(entity);
  MetaEntity& plot = *MetaCtx().plotEntity();
  Hold(MetaCtx().farmEntity()->SubscribeSetLevel(this));
  Hold(plot.SubscribeLevel(this));
  // Called by hand to show the landscape for the level the plot already has; the subscription is
  // there for later changes.
  OnLevel(plot, plot.level().value);
  // Inactive buildings are included, so that they too have their subscription and entity by the
  // time they are turned on.
  for (BuildingViewController* building : Owner().FindAllInChildren<BuildingViewController>(Include::Inactive))
    building->Initialize();
}

void FarmViewController::DeregisterListeners(GameEntity& entity) {
  GameElementViewController::DeregisterListeners(entity);
  for (BuildingViewController* building : Owner().FindAllInChildren<BuildingViewController>(Include::Inactive))
    building->OnReset();
}

void FarmViewController::OnLevel(MetaEntity&, int level) {
  // With three backgrounds, level 7 shows the third and level 0 the first, so one of them is on
  // whatever the level.
  const int shown = std::clamp(level, 1, static_cast<int>(backgrounds_.size()));
  for (int of = 1; const Ref<Object>& background : backgrounds_) background->SetActive(of++ == shown);
}

void FarmViewController::OnSetLevel(MetaEntity&, int) {
  for (BuildingViewController* building : Owner().FindAllInChildren<BuildingViewController>()) building->SetVisual();
}

void BuildingViewController::Describe(Class<BuildingViewController>& c) {
  c.Field("id", &BuildingViewController::id_);
  c.Field("animator", &BuildingViewController::animator_);
  c.Field("visuals", &BuildingViewController::visuals_);
  c.Field("buildVfx", &BuildingViewController::buildVfx_);
  c.Field("buildFinalizedVfx", &BuildingViewController::buildFinalizedVfx_);
}

// The meta entity must be set before SetVisual, which does nothing without it. The config id and
// the view go onto the game entity before the context UI, because the widget reads them from
// there.
void BuildingViewController::Initialize() {
  metaEntity_ = ConfigManager::GetMetaEntity(id_);
  level_ = metaEntity_->SubscribeLevel(this);
  GameEntity& building = GameCtx().CreateEntity();
  building.setBuilding(true);
  building.AddUniqueId(NewUniqueId());
  building.AddConfigId(id_);
  building.AddPosition(Owner().Position());
  building.AddScale({1, 1, 1});
  building.AddPrefab(Constants::Level::EMPTY_PATH);
  building.AddBuildingView(this);
  ContextUIExtensions::AddContextUI(building, Constants::Level::BUILDING_CONTEXT_UI);
  SetVisual();
}

// From here on SetVisual returns at once, until Initialize has run again.
void BuildingViewController::OnReset() {
  level_ = {};
  metaEntity_ = {};
}

// A lot shows nothing until a set asks for it.
void BuildingViewController::SetVisual() {
  if (!metaEntity_) return;
  const int level = metaEntity_->level().value;
  // At level 1 the building must belong to a set that IsInSet accepts; from level 2 on it stays
  // visible whatever the set.
  const bool isShown = level > 1 || FarmExtensions::IsInSet(id_);
  // Counts from 1, so the first visual belongs to level 1. The level is not clamped here as it is
  // for the landscape, so each level needs an entry of its own.
  for (int of = 1; const Ref<Object>& visual : visuals_) visual->SetActive(of++ == level && isShown);
}

void BuildingViewController::OnLevel(MetaEntity&, int) {
  animator_->Play("Bounce");
  SetVisual();
}

void BuildingContextUIController::Describe(Class<BuildingContextUIController>& c) {
  c.Field("button", &BuildingContextUIController::button_);
  c.Field("text", &BuildingContextUIController::text_);
  c.Action("OnPurchase", &BuildingContextUIController::OnPurchase);
}

// Everything tied to the building is set anew on each showing. The meta entity comes first, since
// the subscriptions and SetContent rely on it.
void BuildingContextUIController::OnShow() {
  metaEntity_ = ConfigManager::GetMetaEntity(gameEntity_->configId().id);
  // The widgets are pooled: the tutorial finds a building's button by the building it serves now.
  UIHighlighter& highlighter = button_->Get<UIHighlighter>();
  highlighter.SetID("building_" + gameEntity_->configId().id);
  UIManager::GetModule<HighlightModule>()->Track(highlighter);
  Hold(metaEntity_->SubscribeLevel(this));
  Hold(MetaCtx().farmEntity()->SubscribeSetLevel(this));
  Hold(ConfigManager::GetMetaEntity(STAR)->SubscribeCurrency(this));
  SetContent();
}

double BuildingContextUIController::Price() const {
  return FarmExtensions::GetRequiredStarForTheBuilding(metaEntity_->uniqueId().id, metaEntity_->level().value);
}

void BuildingContextUIController::ShowPrice() {
  // OnHide clears the entity, and Price would dereference it.
  if (!metaEntity_) return;
  // The format is chosen at run time, hence fmt::runtime. A price beyond the player's stars is
  // wrapped in red colour markup.
  text_->SetText(fmt::format(
      fmt::runtime(CurrencyExtensions::CanAfford(STAR, Price()) ? "{0}" : "<color=#FF0000>{0} </color>"), Price()));
}

void BuildingContextUIController::SetContent() {
  button_->SetActive(metaEntity_ && FarmExtensions::CanBeRaised(metaEntity_->uniqueId().id));
  ShowPrice();
}

// Finds the widgets through the shared parent, so they must stay below the same one for a purchase
// to reach them all.
std::vector<BuildingContextUIController*> BuildingContextUIController::AllWidgets() const {
  return Owner().Parent()->FindAllInChildren<BuildingContextUIController>();
}

void BuildingContextUIController::OnPurchase() {
  const double price = Price();
  // Comes before the click guard: a refused tap must leave canClick_ true, or the button would
  // stay dead after the player has earned the stars.
  if (!CurrencyExtensions::CanAfford(STAR, price)) return ShopExtensions::ShowNotEnough(STAR);
  // Takes the permission to click and clears it in one go, so a second tap during the sequence
  // does nothing. The last queued step gives it back.
  if (!std::exchange(canClick_, false)) return;
  TutorialEvents::FarmBuildingUpgradeStarted.SendEvent();
  // Only the tapped button stays visible while the sequence runs; the last step has each widget
  // decide again.
  for (BuildingContextUIController* widget : AllWidgets()) widget->button_->SetActive(widget == this);
  ChapterQueue().Push<BlockInputAction>();
  QueueStars(price);
  QueueConstruction(price);
  ChapterQueue().Push<UnblockInputAction>();
}

void BuildingContextUIController::QueueStars(double price) {
  const Vec2 button = FlyingObjectHelper::ViewportPointOf(*button_);
  // One star for each unit of the price. A price of 3 launches them at 0, 0.15 and 0.3 seconds,
  // all aimed at the point where the button stood at the tap.
  for (int star = 0; star < price; ++star) After(star == 0 ? 0 : 0.15f, [button] { FlyStarTo(button); });
}

// The steps hold the building itself: by the time they run, this pooled widget may serve another.
void BuildingContextUIController::QueueConstruction(double price) {
  const Ref<BuildingContextUIController> self = this;
  const Ref<BuildingViewController> view = gameEntity_->buildingView().value;
  After(0.6f, [self, view] {
    self->button_->SetActive(false);
    view->GetBuildingVfx().SetActive(true);
  });
  // The price is the one agreed at the tap, and the building is captured directly because the
  // widget's own reference is cleared when it hides.
  After(1, [view, price, building = metaEntity_] {
    view->GetBuildingFinalizedVfx().SetActive(true);
    view->GetBuildingVfx().SetActive(false);
    const std::string& id = building->uniqueId().id;
    // Asked again because the steps run later than the tap, and the stars or the set may have
    // changed since. If it fails, nothing is spent or raised, but the closing step still runs and
    // restores the buttons.
    if (!FarmExtensions::CanBeRaised(id) || !CurrencyExtensions::CanAfford(STAR, price)) return;
    CurrencyExtensions::SpendCurrency(STAR, price, CurrencyEventData{"building_upgrade", id});
    building->setLevelUp(true);
  });
  // Must run whatever the outcome of the purchase: it is the only place that sets canClick_ back
  // to true.
  After(0.7f, [self, view] {
    view->GetBuildingFinalizedVfx().SetActive(false);
    self->canClick_ = true;
    for (BuildingContextUIController* widget : self->AllWidgets()) widget->SetContent();
    TutorialEvents::FarmBuildingUpgradeCompleted.SendEvent();
  });
}

}  // namespace kivo
