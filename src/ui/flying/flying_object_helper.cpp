/*
 * Turns rewards, purchases of the eye and notices into flying records and hands them to the
 * module. The Create functions fill in a template, a start or a target id, then go through Launch;
 * coins come from MakeCoins, which splits an amount. CreateFlyingObject also keeps its records in
 * the reward, so that whoever holds the reward can still find one that was made paused.
 */
#include "ui/flying/flying_object_helper.h"

#include "core/singleton.h"
#include "engine/input/input.h"
#include "engine/object/random.h"
#include "engine/object/screen.h"
#include "entities/contexts.h"
#include "frame/config/config_manager.h"
#include "frame/constants.h"
#include "ui/flying/flying_object_module.h"

namespace kivo::FlyingObjectHelper {
namespace {

constexpr int kMaxCoinsInBurst = 12;
constexpr int kMaxCoinsInReward = 20;
constexpr float kStartJitter = 0.075f;  // of the screen

constexpr const char* kBirdHouse = "BirdHouse";
constexpr const char* kWarehouse = "Warehouse";

// The board's buttons are hidden on the farm, so what is bound for them goes to the button that leads back.
std::string VisibleTarget(const std::string& boardTarget) {
  return GameCtx().isMetaFarmState() ? "MetaFarmButton" : boardTarget;
}

std::shared_ptr<BoardFlyingObjectData> MakeBoardObject(const std::string& objectId, const std::string& targetId) {
  auto data = std::make_shared<BoardFlyingObjectData>();
  data->objectId = objectId;
  data->targetId = targetId;
  return data;
}

}  // namespace

FlyingObjectModule& Module() { return *UIManager::GetModule<FlyingObjectModule>(); }

void Launch(FlyingRecord data, bool createPaused) { Module().CreateFlyingObject(std::move(data), createPaused); }

Vec2 ViewportPointOf(const Object& interfaceObject) {
  return Module().WorldToViewportPoint(interfaceObject.Position());
}

// A pointer at x 480 on a screen 1920 wide gives 0.25.
Vec2 PointerViewportPoint() { return Singleton<Input>().PointerPosition() / Vec2(Singleton<Screen>().Size()); }

std::vector<std::shared_ptr<CurrencyFlyingObjectData>> MakeCoins(const std::string& currency, float amount,
                                                                 int maxCoins) {
  // The id must be one with a currency config, since the coins' template and target are both read
  // from it.
  const CurrencyConfigComponent& config = ConfigManager::GetConfig(currency)->currencyConfig();
  // Rounding up gives a fraction its own coin: 2.3 makes 3 coins, while 30 with a limit of 12
  // makes 12 coins of 2.5 each. Zero or less makes none, and the division below is then never
  // reached.
  const int count = std::clamp(CeilToInt(amount), 0, maxCoins);
  std::vector<std::shared_ptr<CurrencyFlyingObjectData>> coins;
  for (int i = 0; i < count; ++i) {
    CurrencyFlyingObjectData& coin = *coins.emplace_back(std::make_shared<CurrencyFlyingObjectData>());
    coin.currencyId = currency;
    coin.currencyAmount = amount / static_cast<float>(count);
    coin.assetPath = config.floatingImageAsset;
    coin.targetId = config.floatingImageTarget;
  }
  return coins;
}

void CreateCurrencyFlyingObjects(Vec2 startViewportPosition, const std::string& currency, float amount,
                                 const std::string& layer, float scale) {
  for (const auto& coin : MakeCoins(currency, amount, kMaxCoinsInBurst)) {
    coin->scale = scale;
    coin->layer = layer;
    // The offset is in viewport units: on a canvas 1000 wide a coin starts at most 75 units to
    // either side.
    coin->startViewportPosition = startViewportPosition + kStartJitter * EngineRandom().InsideUnitCircle();
    Launch(coin);
  }
}

void CreateBirdFlyingObjects(Vec2 pos, const std::string& bird, const std::string& layer) {
  const auto data = MakeBoardObject(bird, kBirdHouse);
  data->startViewportPosition = pos;
  data->layer = layer;
  Launch(data);
}

void CreatePlantFlyingObject(Vec2 pos, const std::string& plant, int amount, const std::string& layer) {
  const auto data = std::make_shared<PlantFlyingObjectData>();
  data->objectId = plant;
  data->amount = amount;
  data->startViewportPosition = pos;
  data->layer = layer;
  data->targetId = VisibleTarget(kWarehouse);
  Launch(data);
}

// No target id is set, because TextFlyingObject flies from the start position alone.
void CreateFlyingText(Vec2 pos, const std::string& text, const std::string& assetPath) {
  const auto data = std::make_shared<TextFlyingObjectData>();
  data->assetPath = assetPath;
  data->text = text;
  data->startViewportPosition = pos;
  Launch(data);
}

void CreateFlyingObjects(const RewardDataMap& rewards, bool createPaused) {
  for (const RewardEntry& entry : rewards) CreateFlyingObject(entry, createPaused);
}

void CreateFlyingObject(const std::string& key, RewardData& reward, bool createPaused) {
  // Cleared before the config is looked up, so an unknown key leaves an empty list. Records
  // dropped here are not cancelled; one in flight goes on.
  reward.flyingObjects.clear();
  const auto add = [&](const FlyingRecord& data, bool paused) {
    // The module raises its created signal inside Launch, so handlers run before the record is in
    // the reward's list.
    Launch(data, paused);
    reward.flyingObjects.push_back(data);
  };

  const ConfigEntityRef config = ConfigManager::GetConfig(key);
  if (!config) return;
  if (config->hasCurrencyConfig()) {
    for (const auto& coin : MakeCoins(key, static_cast<float>(reward.amount), kMaxCoinsInReward)) {
      // Stars keep their configured target even on the farm; other currencies are redirected
      // there.
      if (key != Constants::Currency::STAR) coin->targetId = VisibleTarget(coin->targetId);
      add(coin, createPaused);
    }
  } else if (config->hasBirdConfig()) {
    add(MakeBoardObject(key, VisibleTarget(kBirdHouse)), createPaused);
  } else if (config->hasPlantConfig() || config->hasProductConfig()) {
    add(MakeBoardObject(key, VisibleTarget(kWarehouse)), true);
  }
}

}  // namespace kivo::FlyingObjectHelper
