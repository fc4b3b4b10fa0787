/*
 * Supplies the keys under which entities are filed: one for each covered cell of a grid element,
 * and one for each tag of a configuration entry. Cell look-ups build their key with the same hash
 * as the filing, so the two agree.
 */
#include "entities/entity_indexes.h"

#include "entities/config_context.h"
#include "entities/game_context.h"

namespace kivo {

GridElementEntityIndex::GridElementEntityIndex()
    : PrimaryEntityIndex(kName,
                         GameMatcher::AllOf(GameMatcher::GridElementPosition, GameMatcher::GridElementDefinition)
                             .NoneOf(GameMatcher::Destroyed),
                         &GetGridPositions) {}

int GridElementEntityIndex::GetGridElementHashCode(int gridId, Vec3i position) {
  std::uint32_t hash = 23;  // Unsigned, since it may wrap around.
  // A step in x adds 961 to the key, in y 31 and in z 1. Hence z = 31 would meet the key of the
  // next y at z = 0.
  for (const int part : {gridId, position.x, position.y, position.z})
    hash = hash * 31 + static_cast<std::uint32_t>(part);
  return static_cast<int>(hash);
}

GameEntityRef GridElementEntityIndex::GetEntityAtGridCell(int gridId, int layer, Vec2i position) const {
  return GetEntity(GetGridElementHashCode(gridId, {position, layer}));
}

void GridElementEntityIndex::GetGridPositions(const GameEntity& element, std::vector<int>& keys) {
  const Vec3i corner = element.gridElementPosition().position;
  // Without a size the element covers one cell. A 2 by 1 element at (3, 4, 1) gets keys for (3, 4,
  // 1) and (4, 4, 1).
  const Vec2i size = element.hasGridElementSize() ? element.gridElementSize().size : Vec2i(1, 1);
  keys.clear();
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      keys.push_back(GetGridElementHashCode(element.gridElementDefinition().gridId, corner + Vec3i(x, y, 0)));
    }
  }
}

TagEntityIndex::TagEntityIndex() : MultiEntityIndex(kName, ConfigMatcher::Tag, &GetTags) {}

// Uses the trimmed list that TagComponent derives after loading.
void TagEntityIndex::GetTags(const ConfigEntity& entry, std::vector<std::string>& keys) { keys = entry.tag().tagList; }

}  // namespace kivo
