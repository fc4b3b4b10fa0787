// A screen of swiped pages over a bar of tabs, with a highlight that slides along the tabs.
// The game opens its shop and settings as popups, so this is not in the interface scene: Prefabs/UI/MetaScreen has it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ui/framework/transition_controller.h"
#include "ui/framework/ui_manager.h"

namespace kivo {

class MetaScreenPage;
class NavigationTab;
class PageView;

class MetaScreenModule final : public UIModule {
 public:
  static void Describe(Class<MetaScreenModule>& c);

  void Initialize() override;
  void Destroy() override;

  // Without `moveToHome` it opens on the page that it was hidden on, if there is one.
  void Show(bool moveToHome, bool animated);
  void Hide(bool animated);
  void SetPage(const std::string& pageId);  // an unknown id does nothing

 private:
  static constexpr int kNoPage = -1;

  void CollectPages();
  void OnPageChanged(int index);
  void ScrollChanged(Vec2 position);
  Routine PlaceHighlightNextFrame();
  void LockSwipingDuringTutorials();
  Completion AwaitHiding();

  int IndexOf(const std::string& pageId) const;
  NavigationTab& TabOf(const MetaScreenPage& page) const;

  Ref<PageView> snap_;
  Ref<Object> navigationBar_;
  Ref<Object> navigationBarHighlight_;
  Ref<NavigationTab> homeTab_;

  OrderedMap<std::string, Ref<NavigationTab>> tabs_;
  std::vector<Ref<MetaScreenPage>> pages_;
  int currentPage_ = kNoPage;
  bool isPageEntered_ = false;
  int pendingHides_ = 0;
  std::optional<TransitionController> navigationBarTransitions_;
  Connection flowStarted_;
  Connection flowEnded_;
};

}  // namespace kivo
