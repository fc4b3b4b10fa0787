/*
 * Builds the contexts, adds the two hand-written indexes and offers short ways to reach both. The
 * index look-ups need the constructor's registration, which happens once the context members
 * exist.
 */
#include "entities/contexts.h"

#include "core/singleton.h"
#include "entities/entity_indexes.h"

namespace kivo {

Contexts::Contexts() { InitializeEntityIndices(); }

Contexts& Contexts::sharedInstance() { return Singleton<Contexts>(); }

void Contexts::Reset() {
  // Empties the contexts in place, so references to the contexts themselves stay valid.
  for (Context* context : allContexts()) context->Reset();
}

// Each context has already registered the indexes that its catalog declares.
void Contexts::InitializeEntityIndices() {
  // The look-ups fetch these by name and cast unchecked, so each name must keep its class.
  game_.AddEntityIndex(std::make_unique<GridElementEntityIndex>());
  config_.AddEntityIndex(std::make_unique<TagEntityIndex>());
}

ConfigContext& ConfigCtx() { return Contexts::sharedInstance().config(); }
GameContext& GameCtx() { return Contexts::sharedInstance().game(); }
InputContext& InputCtx() { return Contexts::sharedInstance().input(); }
MetaContext& MetaCtx() { return Contexts::sharedInstance().meta(); }

GameEntityRef ContextsExtensions::GetEntityAtGridCell(GameContext& context, int gridId, int layer, Vec2i position) {
  // The reference is cast to the concrete index because its look-up takes a cell, not a ready key.
  const auto& index = static_cast<GridElementEntityIndex&>(context.GetEntityIndex(GridElementEntityIndex::kName));
  return index.GetEntityAtGridCell(gridId, layer, position);
}

ConfigGroup ContextsExtensions::GetEntitiesWithTag(ConfigContext& context, std::string_view tag) {
  return static_cast<TagEntityIndex&>(context.GetEntityIndex(TagEntityIndex::kName)).GetEntities(tag);
}

}  // namespace kivo
