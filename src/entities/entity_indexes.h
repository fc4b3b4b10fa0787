// The two indexes that file an entity under several keys.
#pragma once

#include "core/math.h"
#include "ecs/entity_index.h"
#include "entities/config_entity.h"
#include "entities/game_entity.h"

namespace kivo {

// Finds a grid element by any cell that it covers. Its size must be set before it gets its position.
class GridElementEntityIndex final : public PrimaryEntityIndex<GameEntity, int> {
 public:
  static constexpr std::string_view kName = "GridElementEntityIndex";

  GridElementEntityIndex();

  // The key of a cell; z is the layer. Keys are distinct for coordinates from 0 to 30.
  static int GetGridElementHashCode(int gridId, Vec3i position);
  GameEntityRef GetEntityAtGridCell(int gridId, int layer, Vec2i position) const;

 private:
  static void GetGridPositions(const GameEntity& element, std::vector<int>& keys);
};

// Finds configuration entries by any of their tags.
class TagEntityIndex final : public MultiEntityIndex<ConfigEntity, std::string> {
 public:
  static constexpr std::string_view kName = "TagEntityIndex";

  TagEntityIndex();

 private:
  static void GetTags(const ConfigEntity& entry, std::vector<std::string>& keys);
};

}  // namespace kivo
