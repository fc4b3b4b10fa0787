// A vertical list of equally high cells that makes only as many as can be seen, and refills them as it scrolls.
#pragma once

#include <vector>

#include "engine/object/template.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"

namespace kivo {

class IRecycledListSource {
 public:
  virtual int GetCellCount() const = 0;
  virtual void SetCell(Object& cell, int index) = 0;  // the cell is active, and may have shown another entry

 protected:
  ~IRecycledListSource() = default;
};

class RecycledList final : public ScrollView {
 public:
  static void Describe(Class<RecycledList>& c);

  void Initialize(Ref<IRecycledListSource> source);
  bool IsInitialized() const { return static_cast<bool>(source_); }
  // Asks for the count again and refills the cells in view.
  void ReloadData();
  // Brings the cell, counted from 0, to the top, or as near as the list's ends allow.
  void JumpToCell(int index);
  // The cells that show an entry now.
  std::vector<Object*> Cells() const;

  void OnResized() override { OnScrolled(); }

 private:
  static constexpr int kUnused = -1;
  struct Cell {
    Ref<Object> object;
    int index = kUnused;
  };

  void OnScrolled() override;
  void Fill(int index);
  Cell& AddCell();
  float Pitch() const { return cellHeight_ + spacing_; }

  Template cell_;
  float spacing_ = 0;
  Padding padding_;
  Ref<IRecycledListSource> source_;
  std::vector<Cell> cells_;
  float cellHeight_ = 0;
  int count_ = 0;
};

}  // namespace kivo
