/*
 * Plays in passes within one endless routine: seeds, sweep, orders, then at most one upgrade.
 * Touches go in as input entities, while the other steps act on the game directly. The switch is
 * tested only at the start of a pass, so a pass under way goes on after it is turned off. BoxCheck
 * is not part of the loop.
 */
#include "devtools/bot.h"

#include "board/plants/plant_extensions.h"
#include "core/singleton.h"
#include "engine/object/screen.h"
#include "entities/contexts.h"
#include "frame/config/config_manager.h"
#include "frame/script/kivo_script.h"
#include "meta/currency/currency_extensions.h"
#include "meta/orders/complete_order_system.h"
#include "meta/orders/order_extensions.h"
#include "meta/warehouse/warehouse_extensions.h"
#include "meta/worlds/world_extensions.h"
#include "ui/framework/ui_control_module.h"

namespace kivo::Bot {
namespace {

constexpr float kSpawnSeconds = 1500;
constexpr int kSideMargin = 100;  // pixels
constexpr int kColumnsPerScreen = 20;

bool IsWorldChanging() {
  const auto any = [](const Matcher<MetaEntity>& step) { return !MetaCtx().GetGroup(step).ToVector().empty(); };
  return any(MetaMatcher::SwitchWorld) || any(MetaMatcher::EnterWorld) || any(MetaMatcher::ExitWorld);
}

// hasStats comes first, because the switch lives in that component.
bool MayPlay() { return MetaCtx().hasStats() && MetaCtx().stats().data.isBotEnabled && !IsWorldChanging(); }

InputEntity& TouchAt(int x, int y) {
  InputEntity& sample = InputCtx().CreateEntity();
  sample.AddInputData(Vec2(x, y), Vec2(x, y));
  return sample;
}

void OpenBoxes(const std::string& key, std::string_view box) {
  const ScriptFunction addBox = KivoScript::ParseFunction(fmt::format(R"(#AddBox(box: "{}"))", box));
  // The balance is read once and cut to whole keys, so 2.7 would open two boxes. Each key is spent
  // after its box was added.
  for (int keys = static_cast<int>(CurrencyExtensions::GetCurrency(key)); keys > 0; --keys) {
    FunctionData data;
    data.source = "test";
    addBox->Execute(&data);
    CurrencyExtensions::SpendCurrency(key, 1);
  }
}

}  // namespace

void EnableBot(bool val) { MetaCtx().stats().data.isBotEnabled = val; }

Routine PerformBot() {
  for (;;) {
    // Waiting here, ahead of both continues, gives up the frame on idle passes too; otherwise the
    // loop would spin without returning.
    co_await NextFrame();
    if (!MayPlay()) continue;
    SpawnPlants();
    co_await NextFrame();
    co_await CollectPlants();
    // A change of world may have begun during the sweep.
    if (IsWorldChanging()) continue;
    OrderCheck();
    co_await NextFrame();
    UpgradeCheck();
  }
}

void SpawnPlants() {
  GameContext& game = GameCtx();
  if (game.hasSpawnPlantTimer()) game.ReplaceSpawnPlantTimer(game.spawnPlantTimer().timer + kSpawnSeconds);
}

Routine CollectPlants() {
  const Vec2i screen(Singleton<Screen>().Size());
  // A width of 2000 gives a step of 100 and columns from 100 to 1800.
  const int step = std::max(1, screen.x / kColumnsPerScreen);
  TouchAt(0, 0).setInputDown(true);
  for (int x = kSideMargin; x < screen.x - kSideMargin; x += step) {
    // With whole-number division, a height of 1200 covers y from 200 to just below 900.
    for (int y = screen.y / 6; y < screen.y / 4 * 3; y += step) TouchAt(x, y).setInputUpdate(true);
    co_await NextFrame();
  }
  TouchAt(0, 0).setInputUp(true);
  co_await NextFrame();
}

void OrderCheck() {
  UIManager::GetModule<UIControlModule>()->HideAllPopups();
  for (GameEntity& order : OrderExtensions::OpenOrders().Snapshot()) {
    const OrderRequirements& requirements = order.order().requirements;
    if (order.isProduct()) {
      // Stocked before the check below, so a product order can be completed in the same pass.
      for (const auto& [id, amount] : requirements) WarehouseExtensions::AddToWarehouse(id, amount);
    }
    if (!order.hasCompleteOrder() && CompleteOrderSystem::IsAllRequirementsSatisfied(requirements))
      order.AddCompleteOrder(Vec2(0.5f, 0.8f));
  }
}

void UpgradeCheck() {
  std::vector<std::string> plants = WorldHelper::GetCurrentWorldPlants();
  std::erase_if(plants, std::not_fn(PlantExtensions::CanUpgrade));
  // On an empty list min_element returns the end, which must not be dereferenced.
  if (plants.empty()) return;
  // Pairs compare level first, then price: level 1 at 90 beats level 2 at 50, but loses to level 1
  // at 70.
  PlantExtensions::TryUpgrade(*std::ranges::min_element(plants, {}, [](const std::string& id) {
    return std::pair(ConfigManager::GetMetaEntity(id)->level().value, PlantExtensions::GetPlantUpgradePrice(id));
  }));
}

void BoxCheck() {
  OpenBoxes("normal_key", "shop_box_1");
  OpenBoxes("golden_key", "shop_box_2");
}

}  // namespace kivo::Bot
