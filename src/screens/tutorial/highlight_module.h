// Darkens the screen and lifts chosen things above the darkness, where they stay bright and can be touched.
#pragma once

#include <map>

#include "engine/input/raycast.h"
#include "ui/framework/ui_manager.h"

namespace kivo {

class Canvas;
class GameEntity;
class Graphic;
class SortingGroup;

// Marks an interface element that the tutorial may point at.
class UIHighlighter final : public Component {
 public:
  static void Describe(Class<UIHighlighter>& c);

  const std::string& ID() const { return id_; }
  void SetID(std::string id) { id_ = std::move(id); }

  void Highlight(bool raycast);
  void RemoveHighlight();

 private:
  std::string id_;
  Ref<Canvas> canvas_;
  Ref<Raycaster> raycaster_;
};

class HighlightModule final : public UIModule, public IRaycastFilter {
 public:
  static void Describe(Class<HighlightModule>& c);
  void Initialize() override { RefreshHighlighters(); }

  // Call after making objects that carry highlighters. The first living one with an id keeps it.
  void RefreshHighlighters();
  // The same for one highlighter, whose id has just been given.
  void Track(UIHighlighter& highlighter);
  UIHighlighter* FindHighlighter(std::string_view id) const;

  // An unknown id changes nothing.
  void AddHighlight(std::string_view id, bool raycast, bool darken);
  void RemoveHighlight(std::string_view id);

  // A tile is a bright window onto one cell of a grid, through which touches reach the board.
  void AddTile(Vec2i cell, Object& tile);
  void HighlightPieces(const std::vector<std::string>& pieceIds, bool useSortingOrder);
  void HighlightTiles(const std::vector<Vec2i>& positions);
  void HighlightAllBoard();
  void RemoveBoardHighlight();
  void ClearBoard();

  bool IsRaycastLocationValid(Vec2 screenPoint) const override;

 private:
  void File(UIHighlighter& highlighter);
  bool Lift(GameEntity& piece);
  void LightTiles(Vec2i first, Vec2i size);
  void ShowAllTiles(bool shown);
  void DarkenForBoard();
  void UpdateRaycast();

  Ref<Object> canvas_;  // where highlighters are looked for
  Ref<Object> parent_;  // the overlay
  Ref<Object> dark_;
  Ref<Graphic> image_;  // catches the touches

  std::map<std::string, Ref<UIHighlighter>, std::less<>> highlighters_;
  std::vector<Ref<UIHighlighter>> activeUiHighlights_;
  OrderedMap<Vec2i, Ref<Object>> objects_;
  std::vector<Ref<SortingGroup>> sortingGroups_;
  bool isBoardHighlighted_ = false;
};

}  // namespace kivo
