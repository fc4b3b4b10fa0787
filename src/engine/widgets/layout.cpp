/*
 * Collects changed layouts in one shared queue and rebuilds them in passes until none is left.
 * MarkDirty queues a layout once; the frame's layout event or RebuildNow empties the queue. What a
 * rebuild marks in turn waits for the next pass.
 */
#include "engine/widgets/layout.h"

#include "core/log.h"
#include "core/scope_exit.h"
#include "engine/object/engine.h"
#include "engine/object/object.h"

namespace kivo {
namespace {

// A change travels one level up or down in each pass. Only layouts that feed on each other need more.
constexpr int kMaxPasses = 64;

}  // namespace

struct Layout::Queue : Tracked {
  Queue() { Singleton<FrameEvents>().layout.Connect(*this, &Layout::RebuildPending); }

  std::vector<Ref<Layout>> dirty;
  bool rebuilding = false;
};

void Layout::RebuildNow(const Object& root) {
  for (Layout* layout : root.FindAllInChildren<Layout>()) layout->MarkDirty();
  RebuildPending();
}

void Layout::RebuildPending() {
  Queue& queue = Singleton<Queue>();
  // A call from inside a rebuild returns at once; the outer loop picks up whatever was marked.
  if (std::exchange(queue.rebuilding, true)) return;
  const ScopeExit done([&] { queue.rebuilding = false; });
  for (int pass = 1; !queue.dirty.empty(); ++pass) {
    for (const Ref<Layout>& layout : std::exchange(queue.dirty, {})) {
      if (!layout) continue;
      // Cleared before Rebuild, so that a change made during it can queue the layout again.
      layout->dirty_ = false;
      // From pass 65 on, layouts are reported and dropped without a rebuild, which lets the queue
      // run empty.
      if (pass > kMaxPasses) {
        Log::Error("The layout of {} does not settle", layout->Owner().Path());
      } else if (layout->IsActiveAndEnabled()) {
        Guarded("a layout", [&] { layout->Rebuild(); });
      }
    }
  }
}

void Layout::MarkDirty() {
  if (IsActiveAndEnabled() && !std::exchange(dirty_, true)) Singleton<Queue>().dirty.emplace_back(this);
}

void Layout::OnAttach() { Owner().Rectangle(); }

Padding Padding::FromJson(const Json& json) {
  const auto n = json.IsNumber() ? std::vector{json.AsFloat()} : kivo::FromJson<std::vector<float>>(json);
  if (n.size() != 1 && n.size() != 2 && n.size() != 4) json.Expected("one, two or four numbers");
  // The remainder repeats short lists: [10, 4] gives left 10, top 4, right 10, bottom 4.
  return {n[0], n[1 % n.size()], n[2 % n.size()], n[3 % n.size()]};
}

LayoutAlignment LayoutAlignment::FromJson(const Json& json) {
  constexpr std::string_view kPlaces[3][3] = {
      {"top-left", "top", "top-right"}, {"left", "center", "right"}, {"bottom-left", "bottom", "bottom-right"}};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      if (json.AsString() == kPlaces[row][column]) return {Vec2(column, row) / 2.f};
    }
  }
  json.Expected(R"(a place such as "center", "top" or "bottom-left")");
}

}  // namespace kivo
