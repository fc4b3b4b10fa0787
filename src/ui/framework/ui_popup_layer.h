// The stack of open popups. It keeps one shared background behind the topmost popup that wants it, and the panels on
// screen in step with the stack. A popup stays on the stack until it has finished disappearing.
#pragma once

#include "ui/framework/ui_layer.h"
#include "ui/framework/ui_popup.h"

namespace kivo {

class UIPanelLayer;
class UIPopupBackground;

struct PopupEventArgs {
  std::string popupId;
};

class UIPopupLayer final : public UILayer<IUIPopup, UIPopupPriority> {
 public:
  using Event = Signal<const PopupEventArgs&>;

  // These belong to the application, so they can be subscribed to before there is an interface.
  static Event& OnPopupOpen();         // at the end of every Show
  static Event& OnPopupOpened();       // it has appeared; without transitions, that is before OnPopupOpen
  static Event& OnPopupBeforeClose();  // at the start of every Hide, even of a closed popup
  static Event& OnPopupClose();        // it is gone, and stack, panels and background have caught up

  static void Describe(Class<UIPopupLayer>& c);
  void Initialize(UIPanelLayer& panelLayer);

  void Show(IUIPopup& popup, const PropertiesUpdate& update);  // an open popup comes to the top
  void Hide(IUIPopup& popup);
  void HideAll();

  bool HasActivePopup() const { return !queue_.empty(); }
  bool IsActive(std::string_view id) const;
  // Open, and in front of the backdrop, so that it can be touched: the popups under the backdrop are out of reach.
  bool IsReachable(const IUIPopup& popup) const;

  // The base panels, as changed by each open popup from the bottom up.
  PanelSet GetCurrentPanelLayout() const;
  void OpenPopupPanels();

 private:
  struct PopupQueueItem {
    Ref<IUIPopup> popup;
    std::shared_ptr<UIPopupProperties> properties;
  };

  bool IsTop(const IUIPopup& popup) const { return !queue_.empty() && queue_.back().popup == &popup; }
  const PopupQueueItem* Backdropped() const;  // the topmost that wants the backdrop, which lies just behind it
  void Unstack(const IUIPopup& popup);
  void OnHidden(IUIPopup& popup);
  void UpdateDarkBackground();

  Ref<UIPopupBackground> background_;
  Ref<UIPanelLayer> panelLayer_;
  std::vector<PopupQueueItem> queue_;  // the last is the top
};

}  // namespace kivo
