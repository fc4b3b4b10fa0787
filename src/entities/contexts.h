// The five entity contexts, through which the whole game reaches its state. Including this gives every
// entity, component, matcher and listener interface; README.md shows how they are used.
#pragma once

#include <array>

#include "ecs/reactive_system.h"
#include "entities/config_context.h"
#include "entities/game_context.h"
#include "entities/input_context.h"
#include "entities/meta_context.h"
#include "entities/quest_context.h"

namespace kivo {

class Contexts {
 public:
  Contexts();

  // The running application's contexts, made on first use.
  static Contexts& sharedInstance();

  ConfigContext& config() { return config_; }
  GameContext& game() { return game_; }
  InputContext& input() { return input_; }
  MetaContext& meta() { return meta_; }
  QuestContext& quest() { return quest_; }
  std::array<Context*, 5> allContexts() { return {&config_, &game_, &input_, &meta_, &quest_}; }

  void Reset();

 private:
  void InitializeEntityIndices();

  ConfigContext config_;
  GameContext game_;
  InputContext input_;
  MetaContext meta_;
  QuestContext quest_;
};

// Short for Contexts::sharedInstance().config() and its like.
ConfigContext& ConfigCtx();
GameContext& GameCtx();
InputContext& InputCtx();
MetaContext& MetaCtx();

// The look-ups by several keys for each entity. Those by one field, such as GetEntityWithUniqueId, are
// members of the contexts.
namespace ContextsExtensions {

GameEntityRef GetEntityAtGridCell(GameContext& context, int gridId, int layer, Vec2i position);
ConfigGroup GetEntitiesWithTag(ConfigContext& context, std::string_view tag);

}  // namespace ContextsExtensions
}  // namespace kivo
