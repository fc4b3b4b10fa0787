// Rows, columns and grids of an object's active children.
//
// A row or column leaves each child the size it has, unless `stretch` or the child's LayoutElement says otherwise.
// Children end up anchored to the top left corner.
#pragma once

#include <vector>

#include "engine/widgets/layout.h"

namespace kivo {

class RectTransform;

// A child's wishes to the layout around it.
class LayoutElement final : public Component {
 public:
  static void Describe(Class<LayoutElement>& c);

  bool IsIgnored() const { return ignore_; }
  // The room the child takes, in the middle of which it keeps its own size. Negative: as much as its size.
  Vec2 Preferred() const { return {preferredWidth_, preferredHeight_}; }
  void SetPreferred(Vec2 room);
  // Above 0, the child is sized to that share of what its row or column has left, on top of its preferred room.
  float Flexible() const { return flexible_; }

  void OnEnable() override { Changed(); }
  void OnDisable() override { Changed(); }

 private:
  void Changed();

  bool ignore_ = false;
  float preferredWidth_ = -1;
  float preferredHeight_ = -1;
  float flexible_ = 0;
};

class LayoutGroup : public Layout {
 public:
  static void Describe(Class<LayoutGroup>& c);

  // The size that just holds the children and the padding.
  Vec2 ContentSize() const { return Measure(Items()) + padding_.Total(); }

  void OnChildrenChanged() override { MarkDirty(); }

 protected:
  struct Item {
    RectTransform* rectangle;
    Vec2 preferred{-1, -1};
    float flexible = 0;
  };

  virtual Vec2 Measure(const std::vector<Item>& items) const = 0;
  virtual void Arrange(const std::vector<Item>& items) const = 0;

  Vec2 InnerSize() const;
  Vec2 Alignment() const { return align_.fraction; }
  // `corner` is the child's top left, rightwards and downwards from that of the inner area.
  void Place(RectTransform& child, Vec2 corner, Vec2 size) const;

 private:
  void Rebuild() final;
  std::vector<Item> Items() const;

  Padding padding_;
  LayoutAlignment align_;
  bool reverse_ = false;
};

class LinearLayout : public LayoutGroup {
 public:
  static void Describe(Class<LinearLayout>& c);

 protected:
  explicit LinearLayout(int axis) : along_(axis), across_(1 - axis) {}

 private:
  Vec2 Measure(const std::vector<Item>& items) const override;
  void Arrange(const std::vector<Item>& items) const override;
  Vec2 RoomOf(const Item& item) const;

  const int along_;
  const int across_;
  float spacing_ = 0;
  bool stretch_ = false;  // children are as high as the row, or as wide as the column
};

class HorizontalLayout final : public LinearLayout {
 public:
  HorizontalLayout() : LinearLayout(0) {}
};

class VerticalLayout final : public LinearLayout {
 public:
  VerticalLayout() : LinearLayout(1) {}
};

// Cells of one size, filled row by row.
class GridLayout final : public LayoutGroup {
 public:
  static void Describe(Class<GridLayout>& c);

  // The room that so many columns and rows of cells take, without the padding.
  Vec2 SizeOf(Vec2i cells) const;

 private:
  Vec2 Measure(const std::vector<Item>& items) const override;
  void Arrange(const std::vector<Item>& items) const override;
  int Columns() const;

  Vec2 cellSize_{100, 100};
  Vec2 spacing_{0, 0};
  int columns_ = 0;            // 0: as many as fit
  bool alignLastRow_ = false;  // a short last row follows the alignment instead of the columns
};

}  // namespace kivo
