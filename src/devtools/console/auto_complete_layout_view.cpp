/*
 * Fills a list with entries for candidate strings and reports the chosen one through a signal.
 * SetElements stores the strings, places the list and shows the first page; ShowPage then rebuilds
 * the entries and gives each an action that either emits OnElementSelected or turns the page.
 * Entries hold an action rather than an index, so elements_ must stay as it was while they are
 * shown. Keyboard focus is shared state outside the view, so it is given up before the entries are
 * cleared.
 */
#include "devtools/console/auto_complete_layout_view.h"

#include "core/singleton.h"
#include "devtools/ui_list_controller.h"
#include "engine/object/references.h"
#include "engine/text/text.h"

namespace kivo {
namespace {

constexpr char kMore[] = "...";

}  // namespace

void AutoCompleteElement::Describe(Class<AutoCompleteElement>& c) {
  c.Field("contentText", &AutoCompleteElement::contentText_);
  c.Field("unselectedTextColor", &AutoCompleteElement::unselectedTextColor_);
  c.Field("selectedTextColor", &AutoCompleteElement::selectedTextColor_);
  c.Action("Selected", &AutoCompleteElement::Selected);
}

void AutoCompleteElement::Set(const std::string& text, std::function<void()> onSelected) {
  contentText_->SetText(text);
  onSelected_ = std::move(onSelected);
  // An entry taken from the pool may still show the highlight of its last use.
  Highlight(false);
}

void AutoCompleteElement::Selected() {
  // Turning the page gives this entry another action while the present one runs.
  const std::function<void()> action = onSelected_;
  action();
}

void AutoCompleteElement::Highlight(bool on) { contentText_->SetColor(on ? selectedTextColor_ : unselectedTextColor_); }

void AutoCompleteLayoutView::Describe(Class<AutoCompleteLayoutView>& c) {
  c.Field("listContainer", &AutoCompleteLayoutView::listContainer_);
  c.Field("maxElement", &AutoCompleteLayoutView::maxElement_);
}

void AutoCompleteLayoutView::SetElements(std::vector<std::string> elements, float x) {
  elements_ = std::move(elements);
  Object& parent = *Owner().Parent();
  const Rect& own = Owner().Rectangle().LocalRect();
  const float left = std::min(parent.ToLocal({x, 0}).x, parent.Rectangle().LocalRect().max.x - own.Size().x);
  // The position is that of the rectangle's origin, not of its left edge, so min.x is taken off.
  // With a width of 200, min.x of -100 and a parent ending at 500, an x of 400 gives left 300 and
  // position 400.
  Owner().SetLocalPosition(Vec2(left - own.min.x, Owner().LocalPosition().y));
  ShowPage(0);
  Owner().SetActive(true);
}

void AutoCompleteLayoutView::ClearElements() {
  RemoveEntries();
  Owner().SetActive(false);
}

bool AutoCompleteLayoutView::IsFocused() const {
  const Object* const selected = Singleton<KeyboardFocus>().Selected();
  return selected && selected->IsWithin(Owner());
}

void AutoCompleteLayoutView::FocusFirst() { Singleton<KeyboardFocus>().Select(&listContainer_->Item(0)); }

void AutoCompleteLayoutView::FocusLast() {
  Singleton<KeyboardFocus>().Select(&listContainer_->Item(listContainer_->Length() - 1));
}

// Pages start at multiples of maxElement_, so going back never falls below zero. Of 10 strings
// with 4 on a page, the pages start at 0, 4 and 8; the middle one has a "..." entry at both ends,
// six entries in all.
void AutoCompleteLayoutView::ShowPage(int first) {
  const int count = static_cast<int>(elements_.size());
  const int end = std::min(first + maxElement_, count);
  RemoveEntries();
  if (first > 0) {
    AddEntry(kMore, [this, first] {
      ShowPage(first - maxElement_);
      FocusLast();
    });
  }
  for (int i = first; i < end; ++i) AddEntry(elements_[i], [this, i] { OnElementSelected(elements_[i]); });
  if (end < count) {
    AddEntry(kMore, [this, end] {
      ShowPage(end);
      FocusFirst();
    });
  }
}

void AutoCompleteLayoutView::AddEntry(const std::string& text, std::function<void()> action) {
  // Captures by reference and moves the action out, so it must run once and before AddEntry
  // returns.
  const auto set = [&](AutoCompleteElement& entry) { entry.Set(text, std::move(action)); };
  listContainer_->AddElement<AutoCompleteElement>(set, 0, /*addToFront=*/true);
}

void AutoCompleteLayoutView::RemoveEntries() {
  // A pooled entry must not come back with the focus still on it.
  if (IsFocused()) Singleton<KeyboardFocus>().Select(nullptr);
  listContainer_->ClearList();
}

}  // namespace kivo
