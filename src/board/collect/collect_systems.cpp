/*
 * Turns touches on the board into harvested plants and credited pick-ups. CollectPlantInputSystem
 * deals with ripe plants, while CollectPickUpSystem runs one loop for gold, world currency and
 * products, each of which supplies a condition and a credit function. An entity is marked
 * destroyed first, then the warehouse or currency is raised, and the flying icons are launched
 * last, so the player's gain does not wait for an icon to land.
 */
#include "board/collect/collect_systems.h"

#include "board/plants/plant_extensions.h"
#include "frame/constants.h"
#include "frame/services/app_services.h"
#include "frame/services/engine_host_service.h"
#include "frame/services/game_services.h"
#include "meta/currency/currency_extensions.h"
#include "meta/warehouse/warehouse_extensions.h"
#include "screens/popups/ui_helper.h"
#include "services/game/effect_handler_service.h"
#include "services/game/number_extensions.h"
#include "services/game/vfx_service.h"
#include "ui/flying/flying_object_helper.h"
#include "ui/framework/ui_camera_module.h"

namespace kivo {
namespace {

using namespace Constants::Effects;

constexpr float kIconInterval = 0.05f;

// The interface's camera can convert world points because CameraController gives it the same
// position and size as the world's.
Vec2 ViewportPointOf(Vec3 world) {
  return UIManager::GetModule<UICameraModule>()->Camera().WorldToViewportPoint(world);
}

void Store(const std::string& id, int amount, Vec3 from) {
  WarehouseExtensions::AddToWarehouse(id, amount);
  GameServices::VFX().Play("Prefabs/VFX/LeavesVFX", from);
  GameServices::EffectHandler().PlayAudioFromGroup(PICK_UP_VEGGIE_GROUP);
}

void FlyToBarn(const std::string& id, Vec3 from, std::function<void()> onReached = {}) {
  const auto icon = std::make_shared<PlantFlyingObjectData>();
  icon->objectId = id;
  icon->amount = 1;
  icon->startViewportPosition = ViewportPointOf(from);
  icon->targetId = "Warehouse";
  icon->layer = FlyingLayers::kUnderPopups;
  icon->onReached = [onReached = std::move(onReached)] {
    GameServices::EffectHandler().PlayAudioFromGroup(BARN_VEGGIE_FLY_GROUP);
    // Calling an empty std::function throws, and CreditProduct passes none.
    if (onReached) onReached();
  };
  FlyingObjectHelper::Launch(icon);
}

void CreditCoins(const std::string& currencyId, double amount, Vec3 from) {
  constexpr float kCoinScale = 0.5f;
  CurrencyExtensions::AddCurrency(currencyId, amount);
  // The balance gets the full amount but the icons a whole number: 12.7 credits 12.7 and passes
  // 12.
  FlyingObjectHelper::CreateCurrencyFlyingObjects(ViewportPointOf(from), currencyId,
                                                  static_cast<float>(std::trunc(amount)), FlyingLayers::kUnderPopups,
                                                  kCoinScale);
  GameServices::EffectHandler().PlayAudio(PICK_UP_GOLD);
}

void CreditGold(GameEntity& pickUp) {
  CreditCoins(Constants::Currency::GOLD, pickUp.gold().value, pickUp.position().value);
}

void CreditWorldCurrency(GameEntity& pickUp) {
  const auto& [id, amount] = pickUp.worldCurrency();
  CreditCoins(id, amount, pickUp.position().value);
  const std::string text = fmt::format(R"(<sprite name="{}">+{})", id, NumberExtensions::FormatString(amount));
  UIHelper::ShowCurrencyEarnFlyingText(pickUp.position().value, text, {0, 0.5f, 0});
}

void CreditProduct(GameEntity& pickUp) {
  Store(pickUp.configId().id, 1, pickUp.position().value);
  FlyToBarn(pickUp.configId().id, pickUp.position().value);
}

}  // namespace

void CollectPlantInputSystem::OnDown(InputEntity& sample) {
  CollectingInputSystem::OnDown(sample);
  if (GameCtx().hasTapHelper()) GameCtx().ReplaceTapHelper(0);
}

void CollectPlantInputSystem::Collect(const Touch& touch) {
  if (GameCtx().isMetaFarmState()) return;
  // Done before picking, and even if nothing is picked, since the finger's view follows this
  // position.
  GameCtx().fingerEntity()->ReplacePosition(touch.world);
  for (GameEntity* plant : touch.Pick([](GameEntity& entity) { return entity.isPlantReadyToCollect(); })) {
    // A harvested plant can still be found for a while; the flag keeps it from being stored twice.
    if (!plant->isDestroyed()) Harvest(*plant, touch.world);
  }
}

void CollectPlantInputSystem::Harvest(GameEntity& plant, Vec3 at) {
  plant.ReplaceHarvested(at);
  plant.ReplaceScale(plant.scale().value * 0.75f);
  plant.setDestroyed(true);
  const std::string& id = plant.configId().id;
  const MetaEntityRef record = MetaCtx().GetEntityWithUniqueId(id);
  // Without a record the plant still leaves the board, but nothing is stored.
  if (!record) return;
  // A harvest of 3 from a golden seed stores 6.
  const int amount = PlantExtensions::GetHarvestAmount(*record) * (plant.isGoldenSeed() ? 2 : 1);
  Store(id, amount, plant.position().value);
  AppServices::EngineHost().AttachRoutine(CollectAnimation(id, plant.position().value, amount));
}

// However crowded the sky is, each plant sends at least one icon.
Routine CollectPlantInputSystem::CollectAnimation(std::string id, Vec3 from, int amount) {
  // The id and position are the routine's own copies, as it can run on after the plant is gone. An
  // amount of 40 sends at most 25 icons, one every 0.05 seconds.
  for (int left = std::min(amount, kMaxFlyingObjectLimitFromOnePlant); left > 0; --left) {
    ++flyingPlantCount_;
    FlyToBarn(id, from, [self = Ref(this)] {
      // An icon may land after the system is gone, so the reference is tested first.
      if (self) --self->flyingPlantCount_;
    });
    // Tested after the launch, which is what grants each plant its one icon: with 100 in the air,
    // a plant sends the 101st and stops.
    if (flyingPlantCount_ >= kFlyingPlantCountLimit) break;
    co_await Seconds(kIconInterval);
  }
}

void CollectPickUpSystem::Collect(const Touch& touch) {
  for (GameEntity* pickUp : touch.Pick(isOfKind_)) {
    if (pickUp->isDestroyed()) continue;
    // Set before crediting, so that a later touch skips the pick-up; its components can still be
    // read by the credit function.
    pickUp->setDestroyed(true);
    credit_(*pickUp);
  }
}

// Condition and credit function must match: CreditGold reads the gold component unchecked, so the
// condition may admit only entities that have it. The same goes for world currency below.
CollectGoldSystem::CollectGoldSystem(Contexts& contexts)
    : CollectPickUpSystem(
          contexts, [](GameEntity& entity) { return entity.hasGold(); }, CreditGold) {}

CollectWorldCurrencySystem::CollectWorldCurrencySystem(Contexts& contexts)
    : CollectPickUpSystem(
          contexts, [](GameEntity& entity) { return entity.hasWorldCurrency(); }, CreditWorldCurrency) {}

CollectProductSystem::CollectProductSystem(Contexts& contexts)
    : CollectPickUpSystem(
          contexts, [](GameEntity& entity) { return entity.isProduct(); }, CreditProduct) {}

}  // namespace kivo
