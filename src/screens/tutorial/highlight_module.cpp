/*
 * Files interface highlighters by id and board tiles by cell, and shows an overlay while any of
 * them is highlighted. Interface elements are lifted with a canvas of their own and pieces with a
 * sorting group, while board cells are lit by switching their tiles on. The active interface
 * highlights and the board flag together decide whether the overlay shows, so UpdateRaycast has to
 * follow a change to either of them or to the darkness. Highlighters must be filed, and tiles
 * added, before they can be highlighted.
 */
#include "screens/tutorial/highlight_module.h"

#include "board/views/view_controller.h"
#include "engine/draw/canvas.h"
#include "engine/draw/graphic.h"
#include "entities/contexts.h"

namespace kivo {
namespace {

// The overlay has to sort below this for lifted things to stay bright.
constexpr int kAboveTheDark = 100;

template <std::derived_from<Sortable> T>
T& AddLifted(Object& object) {
  T& sorting = object.Add<T>();
  sorting.SetSortingLayer(SortingLayer::UI);
  sorting.SetSortingOrder(kAboveTheDark);
  return sorting;
}

// The reference itself is not reset here. Highlight counts on it testing as null once its
// component is gone.
void Drop(const auto& component) {
  if (component) component->Owner().Remove(*component);
}

}  // namespace

void UIHighlighter::Describe(Class<UIHighlighter>& c) { c.Field("id", &UIHighlighter::id_); }

// May be called again with another `raycast`: the canvas is kept, and only the raycaster is added
// or dropped.
void UIHighlighter::Highlight(bool raycast) {
  if (!canvas_) canvas_ = AddLifted<Canvas>(Owner());
  canvas_->SetOverrideSorting(true);
  if (!raycast)
    Drop(raycaster_);
  else if (!raycaster_)
    raycaster_ = Owner().Add<Raycaster>();
}

void UIHighlighter::RemoveHighlight() {
  Drop(raycaster_);
  Drop(canvas_);
}

void HighlightModule::Describe(Class<HighlightModule>& c) {
  c.Field("canvas", &HighlightModule::canvas_);
  c.Field("parent", &HighlightModule::parent_);
  c.Field("dark", &HighlightModule::dark_);
  c.Field("image", &HighlightModule::image_);
}

void HighlightModule::RefreshHighlighters() {
  // Inactive objects are searched too, so an element can be filed before it is first shown.
  for (UIHighlighter* highlighter : canvas_->FindAllInChildren<UIHighlighter>(Include::Inactive)) File(*highlighter);
  UpdateRaycast();
}

void HighlightModule::Track(UIHighlighter& highlighter) {
  File(highlighter);
  UpdateRaycast();
}

void HighlightModule::File(UIHighlighter& highlighter) {
  // A living entry that still has this id stays. A stale one is overwritten.
  if (!highlighter.ID().empty() && !FindHighlighter(highlighter.ID())) highlighters_[highlighter.ID()] = &highlighter;
}

// Cards are pooled and renamed, so an entry counts only while its highlighter still answers to the id.
UIHighlighter* HighlightModule::FindHighlighter(std::string_view id) const {
  const auto entry = highlighters_.find(id);
  return entry != highlighters_.end() && entry->second && entry->second->ID() == id ? entry->second.Get() : nullptr;
}

void HighlightModule::AddHighlight(std::string_view id, bool raycast, bool darken) {
  if (UIHighlighter* highlighter = FindHighlighter(id)) {
    // Clears an earlier highlight of the same id, which would otherwise be listed twice.
    RemoveHighlight(id);
    highlighter->Highlight(raycast);
    activeUiHighlights_.emplace_back(highlighter);
    // The latest call decides for all interface highlights, but it cannot take away the darkness
    // that the board needs.
    dark_->SetActive(darken || isBoardHighlighted_);
  }
  UpdateRaycast();
}

void HighlightModule::RemoveHighlight(std::string_view id) {
  // Looks in the map directly, because FindHighlighter would not return an element that was
  // renamed while highlighted.
  const auto entry = highlighters_.find(id);
  UIHighlighter* const highlighter = entry == highlighters_.end() ? nullptr : entry->second.Get();
  if (highlighter) highlighter->RemoveHighlight();
  // Entries whose element has been destroyed go as well, or they would keep the overlay up.
  std::erase_if(activeUiHighlights_, [&](const auto& active) { return !active || active == highlighter; });
  UpdateRaycast();
}

void HighlightModule::AddTile(Vec2i cell, Object& tile) {
  tile.SetActive(false);
  objects_.Set(cell, tile);
}

void HighlightModule::HighlightPieces(const std::vector<std::string>& pieceIds, bool useSortingOrder) {
  for (const std::string& id : pieceIds) {
    for (GameEntity& piece : GameCtx().GetEntitiesWithConfigId(id)) {
      // A lifted piece needs no tile. One that has no view to lift falls back to lighting the
      // tiles it covers.
      if (!piece.hasGridElementPosition() || (useSortingOrder && Lift(piece))) continue;
      LightTiles(piece.gridElementPosition().position,
                 piece.hasGridElementSize() ? piece.gridElementSize().size : Vec2i(1));
    }
  }
  DarkenForBoard();
}

bool HighlightModule::Lift(GameEntity& piece) {
  if (!piece.hasView() || !piece.view().controller) return false;
  sortingGroups_.emplace_back(AddLifted<SortingGroup>(piece.view().controller->Owner()));
  return true;
}

void HighlightModule::HighlightTiles(const std::vector<Vec2i>& positions) {
  for (const Vec2i& position : positions) LightTiles(position, Vec2i(1));
  DarkenForBoard();
}

void HighlightModule::HighlightAllBoard() {
  ShowAllTiles(true);
  DarkenForBoard();
}

void HighlightModule::RemoveBoardHighlight() {
  ShowAllTiles(false);
  // The list is emptied first, so a second call finds nothing to drop.
  for (const auto& group : std::exchange(sortingGroups_, {})) Drop(group);
  // The darkness keeps its own state. UpdateRaycast hides the overlay around it if no interface
  // element is highlighted.
  isBoardHighlighted_ = false;
  UpdateRaycast();
}

void HighlightModule::ClearBoard() {
  for (const auto& [cell, tile] : std::exchange(objects_, {})) {
    if (tile) tile->Destroy();
  }
}

void HighlightModule::LightTiles(Vec2i first, Vec2i size) {
  // Both corners are included, hence the minus one: first (2, 3) with size (2, 1) covers (2, 3)
  // and (3, 3).
  const Rect covered{first, first + size - 1};
  for (const auto& [cell, tile] : objects_) {
    if (tile && covered.Contains(cell)) tile->SetActive(true);
  }
}

void HighlightModule::ShowAllTiles(bool shown) {
  for (const auto& [cell, tile] : objects_) {
    if (tile) tile->SetActive(shown);
  }
}

void HighlightModule::DarkenForBoard() {
  isBoardHighlighted_ = true;
  dark_->SetActive(true);
  UpdateRaycast();
}

void HighlightModule::UpdateRaycast() {
  const bool highlighting = isBoardHighlighted_ || !activeUiHighlights_.empty();
  // A highlight without darkness shows the overlay but lets touches pass.
  image_->SetRaycastTarget(highlighting && dark_->IsActive());
  parent_->SetActive(highlighting);
}

// False over a lit tile lets the touch fall through to the board. Elsewhere the image catches it,
// and with no tile lit it does so everywhere.
bool HighlightModule::IsRaycastLocationValid(Vec2 screenPoint) const {
  return std::ranges::none_of(objects_, [&](const auto& entry) {
    const Ref<Object>& tile = entry.second;
    return tile && tile->IsActiveInHierarchy() && ContainsScreenPoint(tile->Rectangle(), screenPoint);
  });
}

}  // namespace kivo
