/*
 * Shows and hides single panels, and brings the active ones into line with a requested set by
 * hiding what the set lacks and showing what it names.
 */
#include "ui/framework/ui_panel_layer.h"

#include <ranges>

namespace kivo {

void UIPanelLayer::Show(IUIPanel& panel, const PropertiesUpdate& update) {
  // Without an update the properties stay null, and the panel goes under the Default root.
  const auto properties = update ? PropertiesAs<UIPanelProperties>(update(panel.GetDefaultPropertyClone())) : nullptr;
  panel.SetParent(GetPriorityTransform(properties ? properties->priority : UIPanelPriority::Default), -1);
  panel.Show(properties);
  // A panel shown again keeps its old place in the list and is not added twice.
  if (std::ranges::count(activeList_, &panel, &Ref<IUIPanel>::Get) == 0) activeList_.emplace_back(panel);
}

void UIPanelLayer::Hide(IUIPanel& panel) {
  panel.Hide([this, &panel] { std::erase(activeList_, &panel); });
}

void UIPanelLayer::SetPanels(const PanelSet& panels) {
  const auto shown = activeList_;  // a panel without transitions leaves the list inside Hide
  // Goes from the last shown to the first.
  for (const Ref<IUIPanel>& panel : shown | std::views::reverse) {
    if (panel && !panels.Contains(panel->ID())) Hide(*panel);
  }
  for (const auto& [id, update] : panels) {
    if (IUIPanel* const panel = Find(id)) Show(*panel, update);
  }
}

void UIPanelLayer::SetBasePanels(PanelSet panels, bool showImmediately) {
  basePanels_ = std::move(panels);
  if (showImmediately) ShowBasePanels();
}

}  // namespace kivo
