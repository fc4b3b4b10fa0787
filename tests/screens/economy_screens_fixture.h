// The small game of EconomyTest with an interface that has a canvas and the two layers, but no screens of its own.
#pragma once

#include "engine/input/input.h"
#include "engine/input/raycast.h"
#include "engine/object/rect_transform.h"
#include "meta/economy_fixture.h"
#include "ui/framework/ui_control_module.h"
#include "ui/framework/ui_popup_background.h"

namespace kivo {

class EconomyScreensTest : public EconomyTest {
 protected:
  Object& Named(std::string_view pathEnd) const {
    Object* const found = canvas.FindDescendant(pathEnd);
    if (!found) throw Error("There is no object '{}'", pathEnd);
    return *found;
  }

  // Touches the middle of the object, and lets what follows play out.
  void Tap(std::string_view pathEnd) {
    const Vec2 pixel = LocalToScreen(Named(pathEnd), Named(pathEnd).Rectangle().LocalRect().Center());
    Singleton<Input>().FingerDown(0, pixel);
    Frames(2);
    Singleton<Input>().FingerUp(0, pixel);
    Play(1);
  }

  // Makes a popup from its template under the control module and registers it, as the interface scene would.
  IUIPopup& AddPopup(std::string_view templateJson) {
    auto& popup = Make(templateJson, &control.Owner()).Get<IUIPopup>();
    control.PopupLayer().Register(popup);
    popup.Initialize(control);
    return popup;
  }

  // The same, then shows it and lets its opening play out.
  IUIPopup& OpenPopup(std::string_view templateJson) {
    IUIPopup& popup = AddPopup(templateJson);
    control.ShowPopup(popup.ID());
    Play(1);
    return popup;
  }

  Object& canvas = MakeCanvas();
  UIControlModule& control = *UIManager::GetModule<UIControlModule>();

 private:
  Object& MakeCanvas() {
    return Make(R"({"Canvas": {}, "UIManager": {"modules": ["Control"]}, "children": [
        {"name": "Control", "anchor": "fill", "UIControlModule": {"panelLayer": ".", "popupLayer": "."},
         "UIPanelLayer": {}, "UIPopupLayer": {"background": "Shade", "priorities": [{"priority": "Default", "transform": "."}]},
         "children": [{"name": "Shade", "active": false, "Button": {}, "UIPopupBackground": {"button": "."}}]}]})");
  }
};

}  // namespace kivo
