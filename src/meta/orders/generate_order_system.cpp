/*
 * Fills each request entity with an order and then clears its flag, so the same entity goes from
 * request to order. Generate first draws for a product order and turns to plants when that draw
 * fails. Both kinds build weighted candidates from the demand of the open orders, draw items
 * without repeats, add up the reward and finish in Place. Demand is read again for each request,
 * so an order placed earlier in the same batch already counts for the next.
 */
#include "meta/orders/generate_order_system.h"

#include <set>

#include "board/field/board_extensions.h"
#include "board/game/unique_id.h"
#include "core/log.h"
#include "frame/config/config_manager.h"
#include "frame/util/random_utils.h"
#include "meta/production/production_extensions.h"

namespace kivo {
namespace {

using Weights = GenerateOrderSystem::Weights;

constexpr const char* kFirstProduct = "qm_product_bread";
constexpr int kFirstRichTraderLevel = 4;
// Redraws count from 0, so the seventeenth pass settles for the candidates it has.
constexpr int kMaxRedraws = 16;

int PlayerLevel() { return MetaCtx().playerLevel().currentLevel; }
bool HasSoldProducts() { return MetaCtx().stats().data.completedProductOrderAmount != 0; }

// For each item, the number of open orders that want it.
OrderedMap<std::string, int> Demand() {
  OrderedMap<std::string, int> demand;
  for (GameEntity& order : OrderExtensions::OpenOrders()) {
    for (const auto& [id, count] : order.order().requirements) ++demand[id];
  }
  return demand;
}

// Erasing the drawn item keeps it from being drawn twice and lets the callers' loops come to an
// end. Callers make sure beforehand that something is left to draw.
std::string TakeByWeight(Weights& candidates) {
  std::string id = DictionaryExtensions::GetWeightedRandom(candidates);
  candidates.Erase(id);
  return id;
}

int Scaled(int value, float factor) { return SaturateCast<int>(static_cast<float>(value) * factor); }

void Place(GameEntity& order, const OrderRequirements& requirements, double gold, double xp) {
  order.AddOrder(requirements, gold, xp);
  order.AddUniqueId(NewUniqueId());
}

// At most one product of each producer, so there may be fewer than `kinds`.
void MakeProductOrder(GameEntity& order, const BoardLevelData& row, Weights candidates, int kinds) {
  OrderRequirements requirements;
  std::set<std::string> producers;
  double gold = 0, xp = 0;
  while (std::ssize(requirements) < kinds && !candidates.empty()) {
    const std::string id = TakeByWeight(candidates);
    // A second product of the same producer is dropped, but it is already gone from the
    // candidates, so the loop moves on. With two kinds wanted and only two products that share a
    // producer, the order ends up with one.
    if (!producers.insert(ProductionExtensions::GetProducerIdFromProduct(id)).second) continue;
    const int count = requirements[id] = EngineRandom().Range(row.productOrderMinReq, row.productOrderMaxReq);
    const auto& product = ConfigManager::GetConfig(id)->productConfig();
    gold += product.goldReward * count;
    xp += product.xpReward * count;
  }
  // The first customer teaches crafting: one bread, for the price of the whole order.
  if (!HasSoldProducts()) requirements = {{kFirstProduct, 1}};
  Place(order, requirements, gold, xp);
  order.setProduct(true);
}

}  // namespace

GenerateOrderSystem::GenerateOrderSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game(), GameMatcher::GenerateOrder.Added()),
      productOrders_(contexts.game().GetGroup(GameMatcher::AllOf(GameMatcher::Order, GameMatcher::Product))),
      richTraders_(contexts.game().GetGroup(GameMatcher::AllOf(GameMatcher::Order, GameMatcher::RichTrader))) {}

Weights GenerateOrderSystem::PlantCandidates(int kinds) {
  const MetaGroup unlocked = MetaCtx().GetGroup(MetaMatcher::AllOf(MetaMatcher::Plant).NoneOf(MetaMatcher::Locked));
  const OrderedMap<std::string, int> demand = Demand();
  int most = 0;
  // Products in open orders count here too, so they can raise the weights of all plants alike.
  for (const auto& [id, orders] : demand) most = std::max(most, orders);

  Weights candidates;
  // Each pass lets in more wanted plants, until there are enough. With `most` at 3 the limits are
  // 0, 2 and 3, and the weights run from 4 for an unwanted plant down to 1 for one that three
  // orders want. With no demand at all, the first pass already takes every unlocked plant at
  // weight 1.
  for (const int demandLimit : {0, most - 1, most}) {
    for (MetaEntity& plant : unlocked) {
      const std::string& id = plant.uniqueId().id;
      if (const int orders = demand.GetOr(id); orders <= demandLimit)
        candidates[id] = static_cast<float>(most - orders + 1);
    }
    if (std::ssize(candidates) >= kinds) break;
  }
  return candidates;
}

Weights GenerateOrderSystem::ProductCandidates() {
  const OrderedMap<std::string, int> demand = Demand();
  Weights candidates;
  for (MetaEntity& producer : MetaCtx().GetGroup(MetaMatcher::Producer)) {
    for (const std::string& id : ConfigManager::GetConfig(producer.uniqueId().id)->producerConfig().products) {
      const int threshold = ConfigManager::GetConfig(id)->productConfig().orderUnlockLevelThreshold;
      if (PlayerLevel() >= threshold && !demand.Contains(id)) candidates[id] = 1;
    }
  }
  if (candidates.empty()) candidates[kFirstProduct] = 1;
  return candidates;
}

void GenerateOrderSystem::Execute(const GameEntities& requests) {
  for (GameEntity& request : requests) {
    Generate(request);
    request.setGenerateOrder(false);
  }
}

void GenerateOrderSystem::Generate(GameEntity& order) const {
  const BoardLevelData& row = BoardHelper::GetCurrentBoardLevel();
  for (int redraws = 0; DrawsProductOrder(row); ++redraws) {
    Log::Info("Generate Product Order");
    const int kinds = EngineRandom().Range(row.productOrderMinType, row.productOrderMaxType + 1);
    Weights candidates = ProductCandidates();
    // The first product order is forced, so drawing again may never get round too few candidates.
    if (std::ssize(candidates) >= kinds || redraws == kMaxRedraws)
      return MakeProductOrder(order, row, std::move(candidates), kinds);
  }
  MakePlantOrder(order, row);
}

bool GenerateOrderSystem::DrawsProductOrder(const BoardLevelData& row) const {
  // Drawn even when the order is forced, so the random sequence advances the same way in both
  // cases. A forced order compares 0 with the chance, which passes for any chance above 0, but the
  // limit on product orders still holds.
  const float draw = EngineRandom().Value();
  const bool isForced = PlayerLevel() >= ConfigCtx().productionConfig().unlockLevel && !HasSoldProducts();
  return (isForced ? 0 : draw) < row.productOrderChance && productOrders_.Count() < row.productOrderMaxCount;
}

bool GenerateOrderSystem::DrawsRichTrader(const BoardLevelData& row) const {
  return RandomUtils::Float() < row.richTraderChance && richTraders_.Empty() && PlayerLevel() >= kFirstRichTraderLevel;
}

void GenerateOrderSystem::MakePlantOrder(GameEntity& order, const BoardLevelData& row) const {
  const int kinds = EngineRandom().Range(row.orderMinType, row.orderMaxType + 1);
  Weights candidates = PlantCandidates(kinds);
  if (candidates.empty()) return;

  const bool isRich = DrawsRichTrader(row);
  OrderRequirements requirements;
  int gold = 0, xp = 0;
  while (std::ssize(requirements) < kinds && !candidates.empty()) {
    const std::string id = TakeByWeight(candidates);
    int count = EngineRandom().Range(row.orderMinReq, row.orderMaxReq);
    // The scaled count feeds both sums below, so veggieFactor moves xp as well, while goldFactor
    // acts on gold alone.
    if (isRich) count = Scaled(count, ConfigCtx().richTraderConfig().veggieFactor);
    requirements[id] = count;

    const auto& plant = ConfigManager::GetConfig(id)->plantConfig();
    xp += count * plant.xpRewardPerPlant;
    // With a goldFactor of 2 and two kinds worth 100 each, gold goes to 200 and then to 600, not
    // 400.
    gold += count * plant.goldRewardPerPlant;
    // On the running total, so that the bonus compounds with each further kind.
    if (isRich) gold = Scaled(gold, ConfigCtx().richTraderConfig().goldFactor);
  }
  Place(order, requirements, gold, xp);
  order.setPlant(true);
  order.setRichTrader(isRich);
}

}  // namespace kivo
