// The front through which panels and popups are shown and hidden, by id or by class. It registers every frame below
// its object. An id or class that no frame has does nothing.
#pragma once

#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_panel_layer.h"
#include "ui/framework/ui_popup_layer.h"

namespace kivo {

// Each show or hide call turns its key into a frame with the layer's Find and passes that frame
// back to the same layer. Popups and panels are looked up separately, so one id may name one of
// each.
class UIControlModule final : public UIModule {
 public:
  static void Describe(Class<UIControlModule>& c);
  void Initialize() override;

  UIPanelLayer& PanelLayer() const { return *panelLayer_; }
  UIPopupLayer& PopupLayer() const { return *popupLayer_; }

  void ShowPopup(std::string_view id, const PropertiesUpdate& update = {}) { Show(PopupLayer(), id, update); }
  void HidePopup(std::string_view id) { Hide(PopupLayer(), id); }
  void ShowPanel(std::string_view id, const PropertiesUpdate& update = {}) { Show(PanelLayer(), id, update); }
  void HidePanel(std::string_view id) { Hide(PanelLayer(), id); }

  // T must be the frame's own class. The lookup compares typeid, so a base class of a registered
  // popup finds nothing.
  template <std::derived_from<IUIPopup> T>
  void ShowPopup(const PropertiesUpdate& update = {}) {
    Show(PopupLayer(), typeid(T), update);
  }
  template <std::derived_from<IUIPopup> T>
  void HidePopup() {
    Hide(PopupLayer(), typeid(T));
  }
  template <std::derived_from<IUIPanel> T>
  void ShowPanel(const PropertiesUpdate& update = {}) {
    Show(PanelLayer(), typeid(T), update);
  }
  template <std::derived_from<IUIPanel> T>
  void HidePanel() {
    Hide(PanelLayer(), typeid(T));
  }

  // With showImmediately false the set is only stored, and it reaches the screen at the next
  // layout, for instance when a popup opens or closes.
  void SetBasePanels(PanelSet panels, bool showImmediately) {
    PanelLayer().SetBasePanels(std::move(panels), showImmediately);
  }
  // Changes what is on screen but not the base set, so the next popup to open or close lays the
  // panels out from the base set again.
  void SetPanels(const PanelSet& panels) { PanelLayer().SetPanels(panels); }
  void HideAllPanels() { PanelLayer().HideAll(); }
  void HideAllPopups() { PopupLayer().HideAll(); }

 private:
  // The key is either an id or a type_info, and overload resolution picks the matching Find.
  static void Show(auto& layer, const auto& key, const PropertiesUpdate& update) {
    if (auto* const frame = layer.Find(key)) layer.Show(*frame, update);
  }
  static void Hide(auto& layer, const auto& key) {
    if (auto* const frame = layer.Find(key)) layer.Hide(*frame);
  }

  void Adopt(UIBase& frame);

  // Both layers must be assigned before Initialize, which dereferences them.
  Ref<UIPanelLayer> panelLayer_;
  Ref<UIPopupLayer> popupLayer_;
  bool isInitialized_ = false;
};

}  // namespace kivo
