/*
 * Places an object's children in a row, a column or a grid. Rebuild gathers the items, pins their
 * anchors to the top left, marks the owner's SizeFitter and lets the subclass arrange them through
 * Place. Measure gives the size of the content without padding, for ContentSize as well as for
 * alignment. LayoutElement only holds a child's wishes and marks the parent's group when they
 * change.
 */
#include "engine/widgets/layout_group.h"

#include "engine/object/rect_transform.h"
#include "engine/widgets/size_fitter.h"

namespace kivo {

void LayoutElement::Describe(Class<LayoutElement>& c) {
  c.Base<Component>();
  c.Field("ignore", &LayoutElement::ignore_, &LayoutElement::Changed);
  c.Field("preferredWidth", &LayoutElement::preferredWidth_, &LayoutElement::Changed);
  c.Field("preferredHeight", &LayoutElement::preferredHeight_, &LayoutElement::Changed);
  c.Field("flexible", &LayoutElement::flexible_, &LayoutElement::Changed);
}

void LayoutElement::SetPreferred(Vec2 room) {
  preferredWidth_ = room.x;
  preferredHeight_ = room.y;
  Changed();
}

void LayoutElement::Changed() {
  const Object* const parent = Owner().Parent();
  // Looks at the direct parent only; a group further up is not marked.
  if (LayoutGroup* group = parent ? parent->Find<LayoutGroup>() : nullptr) group->MarkDirty();
}

void LayoutGroup::Describe(Class<LayoutGroup>& c) {
  c.Base<Component>();
  c.Field("padding", &LayoutGroup::padding_, &LayoutGroup::MarkDirty);
  c.Field("align", &LayoutGroup::align_, &LayoutGroup::MarkDirty);
  c.Field("reverse", &LayoutGroup::reverse_, &LayoutGroup::MarkDirty);
}

void LayoutGroup::Rebuild() {
  const std::vector<Item> items = Items();
  // Anchors first: a stretched child would follow the fitter's resizing.
  for (const Item& item : items) {
    if (item.rectangle->AnchorMin() == Vec2(0, 1) && item.rectangle->AnchorMax() == Vec2(0, 1)) continue;
    // Read before the anchors change, as the size delta is relative to them; with both anchors on
    // one point it is the size itself.
    const Vec2 size = item.rectangle->Size();
    item.rectangle->SetAnchors({0, 1}, {0, 1});
    item.rectangle->SetSizeDelta(size);
  }
  // Comes before the check for items, so a group that has lost its last child marks its fitter
  // too.
  if (SizeFitter* fitter = Owner().Find<SizeFitter>()) fitter->MarkDirty();
  if (!items.empty()) Arrange(items);
}

std::vector<LayoutGroup::Item> LayoutGroup::Items() const {
  std::vector<Item> items;
  for (const Object* child : Owner().Children()) {
    if (!child->IsActive() || !child->FindRectangle()) continue;
    const LayoutElement* const element = child->Find<LayoutElement>();
    // A disabled element counts as none: the item keeps the defaults, its own size and no flexible
    // share.
    if (!element || !element->IsEnabled()) {
      items.push_back({child->FindRectangle()});
    } else if (!element->IsIgnored()) {
      items.push_back({child->FindRectangle(), element->Preferred(), element->Flexible()});
    }
  }
  if (reverse_) std::ranges::reverse(items);
  return items;
}

Vec2 LayoutGroup::InnerSize() const { return Owner().Rectangle().Size() - padding_.Total(); }

void LayoutGroup::Place(RectTransform& child, Vec2 corner, Vec2 size) const {
  corner += padding_.Start();
  child.SetSizeDelta(size);
  // Corners count downwards, anchored positions upwards, and the position is that of the pivot.
  // Corner (0, 10), size (40, 20) and a centred pivot give (0, -30) + (20, 10) = (20, -20).
  child.SetAnchoredPosition(Vec2(corner.x, -corner.y - size.y) + size * child.Pivot());
}

void LinearLayout::Describe(Class<LinearLayout>& c) {
  c.Base<LayoutGroup>();
  c.Field("spacing", &LinearLayout::spacing_, &LinearLayout::MarkDirty);
  c.Field("stretch", &LinearLayout::stretch_, &LinearLayout::MarkDirty);
}

Vec2 LinearLayout::RoomOf(const Item& item) const {
  Vec2 room = item.rectangle->Size();
  // A flexible child's present size includes the share it got last time; counting it would keep
  // the row from ever shrinking.
  if (item.flexible > 0) room[along_] = 0;
  for (const int axis : {0, 1}) {
    if (item.preferred[axis] >= 0) room[axis] = item.preferred[axis];
  }
  return room;
}

Vec2 LinearLayout::Measure(const std::vector<Item>& items) const {
  Vec2 size(0);
  for (const Item& item : items) {
    const Vec2 room = RoomOf(item);
    // Spacing goes before each item but the first, which is told by its address, so the loop must
    // run over references.
    size[along_] += room[along_] + (&item == &items.front() ? 0 : spacing_);
    size[across_] = std::max(size[across_], room[across_]);
  }
  return size;
}

void LinearLayout::Arrange(const std::vector<Item>& items) const {
  const Vec2 inner = InnerSize();
  const float spare = inner[along_] - Measure(items)[along_];
  float shares = 0;
  for (const Item& item : items) shares += std::max(item.flexible, 0.f);

  // Flexible children use up a positive spare, so the row starts at 0. Otherwise alignment splits
  // the spare, also a negative one: centred content 40 too long starts at -20.
  float cursor = shares > 0 && spare > 0 ? 0 : spare * Alignment()[along_];
  for (const Item& item : items) {
    Vec2 room = RoomOf(item);
    Vec2 size = item.rectangle->Size();
    // With 90 to spare, children of flexible 1 and 2 gain 30 and 60. One above 0 makes shares
    // positive, so the division holds.
    if (item.flexible > 0) size[along_] = room[along_] += std::max(spare, 0.f) * item.flexible / shares;
    if (stretch_) size[across_] = room[across_] = inner[across_];
    Vec2 corner = (inner - room) * Alignment();
    corner[along_] = cursor;
    // A child smaller than its room sits in the middle: 60 wide in a room of 100, it moves in by
    // 20.
    Place(*item.rectangle, corner + (room - size) / 2.f, size);
    cursor += room[along_] + spacing_;
  }
}

void GridLayout::Describe(Class<GridLayout>& c) {
  c.Base<LayoutGroup>();
  c.Field("cellSize", &GridLayout::cellSize_, &GridLayout::MarkDirty);
  c.Field("spacing", &GridLayout::spacing_, &GridLayout::MarkDirty);
  c.Field("columns", &GridLayout::columns_, &GridLayout::MarkDirty);
  c.Field("alignLastRow", &GridLayout::alignLastRow_, &GridLayout::MarkDirty);
}

int GridLayout::Columns() const {
  constexpr float kRounding = 0.01f;
  if (columns_ > 0) return columns_;
  // The last column needs no spacing after it, so one is added to the width: 320 with cells of 100
  // and spacing 10 gives 330 / 110 = 3. The rounding term keeps such an exact fit from dropping to
  // 2.
  return std::max(1, FloorToInt((InnerSize().x + spacing_.x + kRounding) / (cellSize_.x + spacing_.x)));
}

Vec2 GridLayout::SizeOf(Vec2i cells) const { return Vec2(cells) * (cellSize_ + spacing_) - spacing_; }

Vec2 GridLayout::Measure(const std::vector<Item>& items) const {
  const int count = static_cast<int>(items.size());
  // Rows round up: 7 items in 3 columns make 6 / 3 + 1 = 3. Without items SizeOf would return a
  // negative spacing.
  return count == 0 ? Vec2(0) : SizeOf({std::min(count, Columns()), (count - 1) / Columns() + 1});
}

void GridLayout::Arrange(const std::vector<Item>& items) const {
  const int count = static_cast<int>(items.size());
  const int columns = Columns();
  const float height = Measure(items).y;
  for (int i = 0; i < count; ++i) {
    const Vec2i cell(i % columns, i / columns);
    // Of 7 items in 3 columns the last row holds 7 - 6 = 1, and is then aligned by that one cell's
    // width.
    const int inRow = alignLastRow_ ? std::min(columns, count - cell.y * columns) : columns;
    const Vec2 origin = (InnerSize() - Vec2(SizeOf({inRow, 1}).x, height)) * Alignment();
    Place(*items[i].rectangle, origin + Vec2(cell) * (cellSize_ + spacing_), cellSize_);
  }
}

}  // namespace kivo
