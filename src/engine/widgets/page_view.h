// Pages side by side, the children of the content, each as large as the viewport. A swipe always ends on a page.
#pragma once

#include "engine/widgets/scroll_view.h"

namespace kivo {

class PageView final : public ScrollView {
 public:
  PageView();

  // Lays the pages out. It does so itself when it is enabled or resized.
  void SetUp();
  const std::vector<Object*>& Pages() const { return Content().Owner().Children(); }
  int CurrentPage() const { return page_; }
  // Slides there, or jumps while disabled. `pageChanged` is sent even for the current page.
  void ChangePage(int page);

  void OnEnable() override { SetUp(); }
  void OnResized() override { SetUp(); }
  void OnEndDrag(const PointerEvent& event) override;
  bool OnWheel(float) override { return false; }

  Signal<int> pageChanged;

 private:
  int Clamped(int page) const;
  float OffsetOf(int page) const { return static_cast<float>(page) * Viewport().Size().x; }

  int page_ = 0;
};

}  // namespace kivo
