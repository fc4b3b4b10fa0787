// Turns each request into an order: for products now and then, else for plants, and then perhaps a rich trader's.
// Items that other orders already want are less likely to be asked for.
#pragma once

#include "entities/contexts.h"
#include "meta/orders/order_extensions.h"

namespace kivo {

class GenerateOrderSystem final : public ReactiveSystem<GameEntity> {
 public:
  using Weights = OrderedMap<std::string, float>;

  explicit GenerateOrderSystem(Contexts& contexts);

  // What an order of `kinds` different plants is drawn from. Plants that open orders want come in only when there are
  // too few others, and the most wanted ones last.
  static Weights PlantCandidates(int kinds);

  // The products of the player's level that no open order wants; bread when there is none.
  static Weights ProductCandidates();

 private:
  bool Filter(GameEntity& request) override { return request.isGenerateOrder() && !request.isDestroyed(); }
  void Execute(const GameEntities& requests) override;

  void Generate(GameEntity& order) const;
  bool DrawsProductOrder(const BoardLevelData& row) const;
  bool DrawsRichTrader(const BoardLevelData& row) const;
  void MakePlantOrder(GameEntity& order, const BoardLevelData& row) const;

  GameGroup productOrders_;
  GameGroup richTraders_;
};

}  // namespace kivo
