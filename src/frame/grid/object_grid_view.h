// Mappings between grid cells and world positions: rectangular cells, or flat-topped hexagons.
#pragma once

#include "core/math.h"

namespace kivo {

class IObjectGridView {
 public:
  virtual ~IObjectGridView() = default;

  // The first cell of an object of `size` cells that is centred on `worldPosition`.
  virtual Vec2i GetGridPosition(Vec2 worldPosition, Vec2i size) const = 0;
  // The centre of an object of `size` cells whose first cell is `gridPosition`.
  virtual Vec2 GetWorldPosition(Vec2 gridPosition, Vec2i size) const = 0;
  virtual Vec2 GetBoardSize() const = 0;
  virtual Vec2 GetTileSize() const = 0;
  virtual Vec2 GetGridOrigin() const = 0;
  virtual Vec2i GetGridSize() const = 0;
};

// Rectangular cells on a board that is centred on (origin.x, -origin.y).
class TopDownGridView final : public IObjectGridView {
 public:
  TopDownGridView(Vec2 origin, Vec2i gridSize, Vec2 tileSize, Vec2 spacing)
      : origin_(origin), gridSize_(gridSize), tileSize_(tileSize), spacing_(spacing) {}

  Vec2i GetGridPosition(Vec2 worldPosition, Vec2i size) const override;
  Vec2 GetWorldPosition(Vec2 gridPosition, Vec2i size) const override;
  Vec2 GetBoardSize() const override { return Pitch() * Vec2(gridSize_) - spacing_; }
  Vec2 GetTileSize() const override { return tileSize_; }
  Vec2 GetGridOrigin() const override { return origin_; }
  Vec2i GetGridSize() const override { return gridSize_; }

 private:
  Vec2 Pitch() const { return tileSize_ + spacing_; }
  Vec2 LowerCorner(Vec2i size) const;

  Vec2 origin_;
  Vec2i gridSize_;
  Vec2 tileSize_;
  Vec2 spacing_;
};

// Flat-topped hexagons in axial coordinates, for objects of one cell. `tileSize` is the distance from a hexagon's
// centre to a corner; hexagons always touch, whatever the spacing.
class HexagonalGridView final : public IObjectGridView {
 public:
  HexagonalGridView(Vec2 origin, Vec2i gridSize, float tileSize, Vec2 /*spacing*/)
      : origin_(origin), tileSize_(tileSize), gridSize_(gridSize) {}

  Vec2i GetGridPosition(Vec2 worldPosition, Vec2i size) const override;
  Vec2 GetWorldPosition(Vec2 gridPosition, Vec2i size) const override;
  Vec2 GetBoardSize() const override { return gridSize_; }
  Vec2 GetTileSize() const override { return {1, 1}; }
  Vec2 GetGridOrigin() const override { return origin_; }
  Vec2i GetGridSize() const override { return gridSize_; }

 private:
  static Vec2 CentreOffset(Vec2i size);

  Vec2 origin_;
  float tileSize_;
  Vec2i gridSize_;
};

}  // namespace kivo
