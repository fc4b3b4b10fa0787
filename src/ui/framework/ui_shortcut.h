// A frame's id, typed with its class of properties. That class need only be complete where it is edited.
#pragma once

#include <string>
#include <string_view>

#include "ui/framework/ui_properties.h"

namespace kivo {

enum class UIFrameKind { Panel, Popup };

namespace detail {
void ShowFrame(UIFrameKind kind, std::string_view id, const PropertiesUpdate& update);
void HideFrame(UIFrameKind kind, std::string_view id);
}  // namespace detail

template <class T, UIFrameKind Kind>
class UIShortcut {
 public:
  constexpr explicit UIShortcut(std::string_view id) : id_(id) {}

  constexpr std::string_view ID() const { return id_; }
  constexpr operator std::string_view() const { return id_; }
  operator std::string() const { return std::string(id_); }

  void Show() const { detail::ShowFrame(Kind, id_, std::identity()); }
  void Show(std::invocable<T&> auto edit) const { detail::ShowFrame(Kind, id_, Update(std::move(edit))); }
  void Hide() const { detail::HideFrame(Kind, id_); }

  // The same edit, for whoever shows the frame later by its id.
  static PropertiesUpdate Update(std::invocable<T&> auto edit) { return EditProperties<T>(std::move(edit)); }

 private:
  std::string_view id_;
};

template <class T = UIPanelProperties>
using UIPanelShortcut = UIShortcut<T, UIFrameKind::Panel>;

template <class T = UIPopupProperties>
using UIPopupShortcut = UIShortcut<T, UIFrameKind::Popup>;

}  // namespace kivo
