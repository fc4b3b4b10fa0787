// A layered grid of objects that cover rectangles of cells, which tells listeners about every changed cell.
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/math.h"
#include "core/ordered_map.h"
#include "frame/grid/grid_utils.h"
#include "frame/grid/object_grid_view.h"
#include "platform/crypto.h"

namespace kivo {

// `T` is a handle, false when empty. Reading or changing cells outside the grid answers false or nothing; listening to
// one throws.
template <class T>
class ObjectGrid {
 public:
  using CellChangedDelegate = std::function<void(int layer, Vec2i position)>;

  ObjectGrid(int layers, Vec2i gridSize, std::shared_ptr<IObjectGridView> view)
      : layers_(layers), gridSize_(gridSize), view_(std::move(view)), cells_(layers * gridSize.x * gridSize.y) {}

  Vec2i Size() const { return gridSize_; }
  const std::shared_ptr<IObjectGridView>& View() const { return view_; }

  bool ValidateLayer(int layer) const { return layer >= 0 && layer < layers_; }
  bool ValidatePosition(Vec2i position) const { return GridUtils::IsInBounds(gridSize_, position); }
  bool Validate(int layer, Vec2i position) const { return ValidateLayer(layer) && ValidatePosition(position); }

  // Row by row.
  static std::vector<Vec2i> GetGridPositions(Vec2i position, Vec2i size) {
    std::vector<Vec2i> positions;
    for (int y = 0; y < size.y; ++y) {
      for (int x = 0; x < size.x; ++x) positions.push_back(position + Vec2i(x, y));
    }
    return positions;
  }

  T Get(int layer, Vec2i position) const {
    return Validate(layer, position) ? cells_[IndexOf(layer, position)].occupant : T();
  }

  bool IsEmpty(int layer, Vec2i position, Vec2i objSize) const {
    const auto isFree = [&](Vec2i cell) { return ValidatePosition(cell) && !Get(layer, cell); };
    return ValidateLayer(layer) && std::ranges::all_of(GetGridPositions(position, objSize), isFree);
  }

  // All cells or none.
  bool TrySet(int layer, Vec2i position, Vec2i size, const T& obj) {
    if (!IsEmpty(layer, position, size)) return false;
    for (const Vec2i& cell : GetGridPositions(position, size)) Exchange(layer, cell, obj);
    return true;
  }

  // Clears the cells whatever they hold, and gives what the last one held.
  T Remove(int layer, Vec2i position, Vec2i size) {
    T last{};
    if (!Validate(layer, position) || !ValidatePosition(position + size - 1)) return last;
    for (const Vec2i& cell : GetGridPositions(position, size)) last = Exchange(layer, cell, T());
    return last;
  }

  // Adding gives the id to remove the listener by.
  std::string AddAnyListener(CellChangedDelegate callback) { return Add(anyListeners_, std::move(callback)); }
  void RemoveAnyListener(const std::string& id) { anyListeners_.Erase(id); }
  std::string AddListener(int layer, Vec2i position, CellChangedDelegate callback) {
    return Add(cells_[IndexOf(layer, position)].listeners, std::move(callback));
  }
  void RemoveListener(int layer, Vec2i position, const std::string& id) {
    cells_[IndexOf(layer, position)].listeners.Erase(id);
  }

  void DispatchCellChanged(int layer, Vec2i position) const {
    Dispatch(cells_[IndexOf(layer, position)].listeners, layer, position);
  }
  void DispatchAnyCellChanged(int layer, Vec2i position) const { Dispatch(anyListeners_, layer, position); }

 private:
  using Listeners = OrderedMap<std::string, CellChangedDelegate>;
  struct Cell {
    T occupant{};
    Listeners listeners;
  };

  size_t IndexOf(int layer, Vec2i position) const {
    if (!Validate(layer, position))
      throw Error("The grid has no cell ({}, {}) in layer {}", position.x, position.y, layer);
    return (layer * gridSize_.y + position.y) * gridSize_.x + position.x;
  }

  T Exchange(int layer, Vec2i position, T occupant) {
    std::swap(cells_[IndexOf(layer, position)].occupant, occupant);
    DispatchCellChanged(layer, position);
    DispatchAnyCellChanged(layer, position);
    return occupant;
  }

  static std::string Add(Listeners& listeners, CellChangedDelegate callback) {
    std::string id = Guid::NewRandom().ToString();
    listeners.Set(id, std::move(callback));
    return id;
  }

  // Takes a copy, so that a listener may add or remove listeners.
  static void Dispatch(Listeners listeners, int layer, Vec2i position) {
    for (const auto& [id, callback] : listeners) {
      if (callback) callback(layer, position);
    }
  }

  int layers_;
  Vec2i gridSize_;
  std::shared_ptr<IObjectGridView> view_;
  std::vector<Cell> cells_;
  Listeners anyListeners_;
};

}  // namespace kivo
