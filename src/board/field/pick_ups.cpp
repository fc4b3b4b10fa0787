// The part of BoardHelper that puts pick-ups on the board.
#include "board/field/board_extensions.h"
#include "board/movement/move_extensions.h"
#include "entities/contexts.h"
#include "frame/config/config_manager.h"
#include "frame/util/random_utils.h"
#include "shop/butterflies/butterfly_event_helper.h"

namespace kivo::BoardHelper {
namespace {

using namespace BoardGameContextExtensions;

constexpr float kHopSeconds = 0.3f;
// A start far outside the board may have no hop that leads in, so the tries are bounded.
constexpr int kHopAttempts = 32;

// Used once for each axis. Leaving out lengths under 0.25 keeps a pick-up from landing where it
// started: a hop covers between about 0.35 and 1.06 in a straight line.
float HopStep() {
  const float length = EngineRandom().Range(0.25f, 0.75f);
  return length * static_cast<float>(RandomUtils::Sign());
}

// The next load drops whatever lies on the edge or beyond it.
Vec3 AnywhereInside() { return {Lerp(BoardRect().Center(), GetRandomBoardPosition(), 0.95f), 0}; }

// Takes the first hop that lands on the board. At a corner about three in four directions lead off
// it, so several tries are normal; when all fail, the target no longer depends on the start.
Vec3 HopTarget(Vec3 from) {
  for (int attempt = 0; attempt < kHopAttempts; ++attempt) {
    const Vec3 target = from + Vec3{HopStep(), HopStep(), 0};
    if (IsInBoard(target)) return target;
  }
  return AnywhereInside();
}

GameEntity& CreatePickUp(std::string prefab, Vec3 startPos, bool isWakeUp) {
  GameEntity& pickUp = GameCtx().CreateEntity();
  pickUp.AddPrefab(std::move(prefab));
  pickUp.AddScale(Vec3(1));
  pickUp.AddPosition(startPos);
  pickUp.setCollectable(true);
  // On wake-up the target is drawn from the whole board, otherwise from close by the start.
  MoveExtensions::AddMove(pickUp, isWakeUp ? AnywhereInside() : HopTarget(startPos), kHopSeconds);
  return pickUp;
}

// Each product gets the same weight, and since the map is keyed by id, one that two producers make
// is no likelier than the others.
OrderedMap<std::string, int> MakeableProducts() {
  OrderedMap<std::string, int> weights;
  for (MetaEntity& producer : MetaCtx().GetGroup(MetaMatcher::AllOf(MetaMatcher::Producer, MetaMatcher::Established))) {
    for (const std::string& id : ConfigManager::GetConfig(producer.uniqueId().id)->producerConfig().products) {
      const auto& product = ConfigManager::GetConfig(id)->productConfig();
      // Both levels must be reached, the producer's and the player's; being exactly at a threshold
      // is enough.
      if (producer.level().value >= product.unlockLevel &&
          MetaCtx().playerLevel().currentLevel >= product.orderUnlockLevelThreshold)
        weights[id] = 1;
    }
  }
  return weights;
}

}  // namespace

void GenerateButterfly(Vec3 startPos, bool isWakeUp) {
  CreatePickUp(ButterflyEventHelper::GetPrefabPath(), startPos, isWakeUp).setButterfly(true);
  ++MetaCtx().stats().data.generatedButterfly;
}

void GenerateProduct(Vec3 startPos, bool isWakeUp) {
  const std::string id = RandomUtils::GetWeightedRandom(MakeableProducts());
  // Without an id nothing is created and the count of generated products stays as it was.
  if (id.empty()) return;
  GameEntity& product = CreatePickUp("Prefabs/Collectables/Product", startPos, isWakeUp);
  product.AddConfigId(id);
  product.setProduct(true);
  ++MetaCtx().stats().data.generatedProduct;
}

// The whole amount rides on a single pick-up.
void GenerateWorldCurrency(const std::string& currencyId, int amount, Vec3 startPos, bool isWakeUp) {
  CreatePickUp(ConfigManager::GetConfig(currencyId)->prefab().path, startPos, isWakeUp)
      .AddWorldCurrency(currencyId, amount);
}

}  // namespace kivo::BoardHelper
