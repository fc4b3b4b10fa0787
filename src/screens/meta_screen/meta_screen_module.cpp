/*
 * Keeps three things in step: the page view, the pages in it and the tabs of the navigation bar. A
 * tab's selection goes through SetPage to the page view, whose pageChanged signal leads to
 * OnPageChanged; there the old page is exited and the new one entered. Show collects the pages
 * anew and opens one, and Hide switches the screen off once its transitions have ended. Initialize
 * must come first, since it connects the signals and fills the tabs.
 */
#include "screens/meta_screen/meta_screen_module.h"

#include <algorithm>

#include "engine/widgets/page_view.h"
#include "frame/services/game_services.h"
#include "screens/meta_screen/meta_screen_page.h"
#include "screens/meta_screen/navigation_tab.h"
#include "screens/tutorial/tutorial_service.h"

namespace kivo {

void MetaScreenModule::Describe(Class<MetaScreenModule>& c) {
  c.Base<UIModule>();
  c.Field("snap", &MetaScreenModule::snap_);
  c.Field("navigationBar", &MetaScreenModule::navigationBar_);
  c.Field("navigationBarHighlight", &MetaScreenModule::navigationBarHighlight_);
  c.Field("homeTab", &MetaScreenModule::homeTab_);
}

void MetaScreenModule::Initialize() {
  navigationBarTransitions_.emplace(*navigationBar_);
  snap_->pageChanged.Connect(this, &MetaScreenModule::OnPageChanged);
  snap_->valueChanged.Connect(this, &MetaScreenModule::ScrollChanged);
  for (NavigationTab* tab : navigationBar_->FindAllInChildren<NavigationTab>(Include::Inactive)) {
    // Checked first, because the assignment below would silently replace the earlier tab.
    if (tabs_.Contains(tab->PopupId())) throw Error("The meta screen has two tabs for '{}'", tab->PopupId());
    tabs_[tab->PopupId()] = tab;
    tab->OnSelected.Connect(this, &MetaScreenModule::SetPage);
  }
}

void MetaScreenModule::Destroy() {
  if (snap_) snap_->pageChanged.Disconnect(*this);
}

void MetaScreenModule::Show(bool moveToHome, bool animated) {
  // Completions of a hide still under way now count down from 0 to -1 and below, so they do not
  // switch off the screen that is being shown.
  pendingHides_ = 0;
  Owner().SetActive(true);
  snap_->SetUp();
  CollectPages();
  for (const Ref<MetaScreenPage>& page : pages_) page->Show(animated);

  // With no page for the home tab, IndexOf gives -1 and the first page serves as home.
  const int home = std::max(IndexOf(homeTab_->PopupId()), 0);
  snap_->ChangePage(moveToHome || currentPage_ == kNoPage ? home : currentPage_);

  if (animated) navigationBarTransitions_->AnimateAppear({});
  StartRoutine(PlaceHighlightNextFrame());
  LockSwipingDuringTutorials();
}

void MetaScreenModule::Hide(bool animated) {
  flowStarted_.Disconnect();
  flowEnded_.Disconnect();
  // A tutorial may have locked swiping, and its end will no longer be heard.
  snap_->SetEnabled(true);

  // Counted first, so that a transition that ends at once does not end the hiding before the others have begun.
  pendingHides_ = 0;
  // With animation the count goes to 1 here, 2 for the bar and 3 for the current page, and the
  // last to finish switches the screen off. Without it, the page completes at once and allBegun
  // brings the count to 0.
  const Completion allBegun = AwaitHiding();
  if (animated) navigationBarTransitions_->AnimateDisappear(AwaitHiding());
  // The flag is cleared but currentPage_ is kept, so that Show can return to this page and
  // OnPageChanged will enter it again.
  if (std::exchange(isPageEntered_, false)) pages_[currentPage_]->Exit();
  for (int i = 0; i < std::ssize(pages_); ++i)
    pages_[i]->Hide(animated, i == currentPage_ ? AwaitHiding() : Completion());
  allBegun();
}

// Counts one more thing to wait for. The completion returned must be called exactly once, or the
// count never comes out at 0.
Completion MetaScreenModule::AwaitHiding() {
  ++pendingHides_;
  return [this] {
    if (--pendingHides_ == 0) Owner().SetActive(false);
  };
}

void MetaScreenModule::SetPage(const std::string& pageId) {
  const int index = IndexOf(pageId);
  // Before the first Show there are no pages, so every id is unknown.
  if (index != kNoPage && index != snap_->CurrentPage()) snap_->ChangePage(index);
}

void MetaScreenModule::CollectPages() {
  pages_.clear();
  for (const Object* child : snap_->Pages()) {
    auto& page = child->Get<MetaScreenPage>();
    if (IndexOf(page.PageId()) != kNoPage) throw Error("The meta screen has two pages '{}'", page.PageId());
    pages_.emplace_back(page);
  }
}

void MetaScreenModule::OnPageChanged(int index) {
  if (isPageEntered_ && index == currentPage_) return;  // a swipe that sprang back
  MetaScreenPage& next = *At(pages_, index, "The meta screen's list of pages");
  if (isPageEntered_) pages_[currentPage_]->Exit();
  // Hide exits the page but leaves its tab selected, so this does not depend on isPageEntered_.
  if (currentPage_ != kNoPage) TabOf(*pages_[currentPage_]).Unselected();

  currentPage_ = index;
  isPageEntered_ = true;
  next.Enter();
  TabOf(next).Selected();
}

// Pulled past either end, the pages take the highlight a little past the outer tab.
void MetaScreenModule::ScrollChanged(Vec2 position) {
  // With four tabs, a position of 0.5 gives place 1.5, halfway between tabs 1 and 2. A position of
  // 1.1 gives 3.3; left is held at 2, and lerp by 1.3 runs past tab 3. A single tab is both left
  // and right, so the highlight stays on it.
  const int last = static_cast<int>(tabs_.size()) - 1;
  if (last < 0) return;
  // Tabs are taken by their place in the map, which has to match the order of the pages.
  const auto tabX = [this](int index) { return tabs_.begin()[index].second->Owner().Position().x; };
  const float place = position.x * static_cast<float>(last);
  const int left = std::clamp(SaturateCast<int>(place), 0, std::max(last - 1, 0));
  const float x = std::lerp(tabX(left), tabX(std::min(left + 1, last)), place - static_cast<float>(left));
  navigationBarHighlight_->SetPosition(Vec2(x, navigationBarHighlight_->Position().y));
}

// The tabs have no places until they have been laid out.
Routine MetaScreenModule::PlaceHighlightNextFrame() {
  co_await NextFrame();
  ScrollChanged(snap_->NormalizedPosition());
}

// The connections last until Hide, which drops them.
void MetaScreenModule::LockSwipingDuringTutorials() {
  TutorialService& tutorial = GameServices::Tutorial();
  flowStarted_ = tutorial.FlowStarted.Connect([this](auto&&...) { snap_->SetEnabled(false); });
  flowEnded_ = tutorial.FlowEnded.Connect([this](auto&&...) { snap_->SetEnabled(true); });
}

int MetaScreenModule::IndexOf(const std::string& pageId) const {
  const auto page = std::ranges::find(pages_, pageId, [](const Ref<MetaScreenPage>& p) { return p->PageId(); });
  return page == pages_.end() ? kNoPage : static_cast<int>(page - pages_.begin());
}

NavigationTab& MetaScreenModule::TabOf(const MetaScreenPage& page) const {
  const Ref<NavigationTab>* const tab = tabs_.Find(page.PageId());
  if (!tab) throw Error("The meta screen has no tab for the page '{}'", page.PageId());
  return **tab;
}

}  // namespace kivo
