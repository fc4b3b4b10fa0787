/*
 * Shows a long list through a few reused cells. Initialize makes one cell to learn the height,
 * ReloadData sizes the content for all entries, and OnScrolled frees the cells that left the view
 * before it fills the entries that came into it.
 */
#include "engine/widgets/recycled_list.h"

namespace kivo {

void RecycledList::Describe(Class<RecycledList>& c) {
  c.Base<ScrollView>();
  c.Field("cell", &RecycledList::cell_);
  c.Field("spacing", &RecycledList::spacing_);
  c.Field("padding", &RecycledList::padding_);
}

void RecycledList::Initialize(Ref<IRecycledListSource> source) {
  source_ = std::move(source);
  if (cells_.empty()) AddCell();  // to learn the height
  ReloadData();
}

void RecycledList::ReloadData() {
  count_ = source_->GetCellCount();
  // Forgetting the indices makes OnScrolled fill every visible entry again, even those that stay
  // in place.
  for (Cell& cell : cells_) cell.index = kUnused;
  const float height = std::max(static_cast<float>(count_) * Pitch() - spacing_, 0.f) + padding_.Total().y;
  Content().SetSize({Content().Size().x, height});
  // A shorter list may leave the old offset beyond its new end.
  SetOffset(1, std::clamp(Offset().y, 0.f, LimitsOf(1).range));
  OnScrolled();
}

void RecycledList::JumpToCell(int index) {
  StopMovement();
  SetOffset(1, std::clamp(static_cast<float>(index) * Pitch(), 0.f, LimitsOf(1).range));
  OnScrolled();
}

std::vector<Object*> RecycledList::Cells() const {
  std::vector<Object*> used;
  for (const Cell& cell : cells_) {
    if (cell.index != kUnused) used.push_back(&*cell.object);
  }
  return used;
}

void RecycledList::OnScrolled() {
  if (!source_) return;
  const float top = Offset().y - padding_.top;
  const int first = std::max(FloorToInt(top / Pitch()), 0);
  // With a pitch of 60, a top of 130 and a view 200 high, entries 2 to 5 are shown. An empty list
  // gives -1, so nothing is filled.
  const int last = std::min(FloorToInt((top + Viewport().Size().y) / Pitch()), count_ - 1);
  for (Cell& cell : cells_) {
    if (cell.index < first || cell.index > last) cell.index = kUnused;
  }
  for (int index = first; index <= last; ++index) {
    if (std::ranges::count(cells_, index, &Cell::index) == 0) Fill(index);
  }
  // Left to the end, so a cell freed and refilled in one go is not switched off in between.
  for (const Cell& cell : cells_) cell.object->SetActive(cell.index != kUnused);
}

void RecycledList::Fill(int index) {
  const auto unused = std::ranges::find(cells_, kUnused, &Cell::index);
  Cell& cell = unused == cells_.end() ? AddCell() : *unused;
  cell.index = index;
  const float top = -padding_.top - static_cast<float>(index) * Pitch();
  cell.object->Rectangle().SetOffsets({padding_.left, top - cellHeight_}, {-padding_.right, top});
  cell.object->SetActive(true);
  source_->SetCell(*cell.object, index);
}

RecycledList::Cell& RecycledList::AddCell() {
  Object& object = cell_.InstantiateInactive(&Content().Owner());
  cellHeight_ = object.Rectangle().Size().y;
  // OnScrolled divides by the pitch, so it has to be positive before any entry is placed.
  if (Pitch() <= 0) throw Error("The cells of {} have no height", Owner().Path());
  object.Rectangle().SetAnchors({0, 1}, {1, 1});
  return cells_.emplace_back(Cell{object});
}

}  // namespace kivo
