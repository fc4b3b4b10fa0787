/*
 * Keeps the stack of open popups, and brings the panels and the shared background into line when a
 * popup is shown or has gone. Show puts a popup on top together with its properties. Hide only
 * starts the disappearance; OnHidden, run as the popup's completion callback, takes it off the
 * stack. Initialize must come before both, since each layout starts from the base panels of the
 * panel layer.
 */
#include "ui/framework/ui_popup_layer.h"

#include <ranges>

#include "core/singleton.h"
#include "ui/framework/ui_panel_layer.h"
#include "ui/framework/ui_popup_background.h"

namespace kivo {
namespace {

struct PopupEvents {
  UIPopupLayer::Event open, opened, beforeClose, close;
};

}  // namespace

UIPopupLayer::Event& UIPopupLayer::OnPopupOpen() { return Singleton<PopupEvents>().open; }
UIPopupLayer::Event& UIPopupLayer::OnPopupOpened() { return Singleton<PopupEvents>().opened; }
UIPopupLayer::Event& UIPopupLayer::OnPopupBeforeClose() { return Singleton<PopupEvents>().beforeClose; }
UIPopupLayer::Event& UIPopupLayer::OnPopupClose() { return Singleton<PopupEvents>().close; }

void UIPopupLayer::Describe(Class<UIPopupLayer>& c) {
  c.Base<UILayer>();
  c.Field("background", &UIPopupLayer::background_);
}

void UIPopupLayer::Initialize(UIPanelLayer& panelLayer) { panelLayer_ = panelLayer; }

void UIPopupLayer::Show(IUIPopup& popup, const PropertiesUpdate& update) {
  // Only a popup about to be covered loses focus; showing the top one again does not take it away.
  if (HasActivePopup() && !IsTop(popup)) queue_.back().popup->LoseFocus();
  const auto clone = popup.GetDefaultPropertyClone();
  const auto properties = PropertiesAs<UIPopupProperties>(update ? update(clone) : clone);
  // The stack must never hold null properties, because the layout and background code read them
  // without a test.
  if (!properties) throw Error("The popup '{}' cannot be shown without properties", popup.ID());

  popup.SetParent(GetPriorityTransform(properties->priority), -1);
  // Removing an old entry first keeps each popup on the stack once: with A and B open, showing A
  // again gives B, A.
  Unstack(popup);
  queue_.push_back({popup, properties});
  OpenPopupPanels();
  // A popup whose object never became active is taken off again, through Hide if it counts as
  // active and directly through OnHidden if not. The error still reaches the caller, and the steps
  // after this block are skipped.
  try {
    popup.Show(properties, [&popup] { OnPopupOpened()({popup.ID()}); });
  } catch (...) {
    // Gameplay holds back while any popup is open, and nobody could close one that never came into view.
    if (!popup.Owner().IsActive()) popup.IsActive() ? Hide(popup) : OnHidden(popup);
    throw;
  }
  UpdateDarkBackground();
  OnPopupOpen()({popup.ID()});
}

void UIPopupLayer::Hide(IUIPopup& popup) {
  OnPopupBeforeClose()({popup.ID()});
  // Without transitions OnHidden may run inside this call, so hold no iterator or pointer into
  // queue_ across it.
  popup.Hide([this, &popup] { OnHidden(popup); });
}

void UIPopupLayer::HideAll() {
  const auto open = queue_;  // closing one may unstack it at once, or open another
  for (const PopupQueueItem& item : open | std::views::reverse) Hide(*item.popup);
}

bool UIPopupLayer::IsActive(std::string_view id) const {
  return std::ranges::any_of(queue_, [id](const PopupQueueItem& item) { return item.popup->ID() == id; });
}

bool UIPopupLayer::IsReachable(const IUIPopup& popup) const {
  const auto open = std::ranges::find_if(queue_, [&](const PopupQueueItem& item) { return item.popup == &popup; });
  if (open == queue_.end()) return false;
  const PopupQueueItem* const backdropped = Backdropped();
  if (!backdropped) return true;
  // A root of a higher priority lies in front of the other's, and within a root the popups lie in their order here.
  const UIPopupPriority priority = open->properties->priority, behind = backdropped->properties->priority;
  // Both pointers lie in queue_, where a later element is nearer the top. With A, B and C open at
  // equal priority and only B wanting the background, B and C are reachable and A is not. If A
  // alone had priority Top, it would be reachable as well.
  return priority != behind ? priority > behind : &*open >= backdropped;
}

PanelSet UIPopupLayer::GetCurrentPanelLayout() const {
  PanelSet layout = panelLayer_->BasePanelIds();
  for (const PopupQueueItem& item : queue_) {
    const PopupPanelData* const data = item.properties->panelData.get();
    if (!data || data->type == PopupPanelType::None) continue;
    if (data->type == PopupPanelType::Override) {
      // Drops the base panels and those added by popups lower down, while popups further up can
      // still add theirs. From base panels A and B, an Overlay with C gives A, B, C, and an
      // Override with D above it leaves only D.
      layout.clear();
    } else if (data->type != PopupPanelType::Overlay) {
      throw Error("The panel type {} of '{}' is out of range", EnumName(data->type), item.popup->ID());
    }
    for (const OverriddenPanelData& panel : data->panels) layout.Set(panel.id, UpdateFor(panel));
  }
  return layout;
}

void UIPopupLayer::OpenPopupPanels() { panelLayer_->SetPanels(GetCurrentPanelLayout()); }

void UIPopupLayer::Unstack(const IUIPopup& popup) {
  std::erase_if(queue_, [&](const PopupQueueItem& item) { return item.popup == &popup; });
}

void UIPopupLayer::OnHidden(IUIPopup& popup) {
  // Has to be read before Unstack changes the top. A popup that closes lower down leaves the focus
  // where it is.
  const bool wasTop = IsTop(popup);
  Unstack(popup);
  if (wasTop && HasActivePopup()) queue_.back().popup->Focus();
  OpenPopupPanels();
  UpdateDarkBackground();
  // Comes last because subscribers may show another popup from here, as PopupQueue does.
  OnPopupClose()({popup.ID()});
}

// The result points into queue_ and is good only until the stack next changes.
const UIPopupLayer::PopupQueueItem* UIPopupLayer::Backdropped() const {
  const auto fromTop = queue_ | std::views::reverse;
  const auto item = std::ranges::find_if(fromTop, [](const PopupQueueItem& i) { return i.properties->background; });
  return item == fromTop.end() ? nullptr : &*item;
}

void UIPopupLayer::UpdateDarkBackground() {
  const PopupQueueItem* const item = Backdropped();
  if (!item) return background_->Hide();

  const Ref<IUIPopup> popup = item->popup;
  const bool closes = item->properties->closeOnBackgroundClicked && !popup->ID().empty();
  Object& background = background_->Owner();
  Object* const root = GetPriorityTransform(item->properties->priority);
  if (background.Parent() != root) background.SetParent(root, Keep::World);
  // Going first makes the popup's index count the background before it. From P, Q, background,
  // this gives background, P, Q with Q at 2, and index 1 then puts the background between P and Q.
  // Without this step Q would be at 1, and the background would land behind P too.
  background.SetAsFirstSibling();
  background.SetSiblingIndex(popup->Owner().SiblingIndex() - 1);
  // The callback holds its own Ref to the popup, as the stack entry may have moved or gone by the
  // time of the tap.
  background_->Show(closes ? Completion([this, popup] { Hide(*popup); }) : Completion());
}

}  // namespace kivo
