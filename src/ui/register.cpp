/*
 * Enters the interface's classes in the registry, group by group: the manager with its modules,
 * the layers and backgrounds, the controls, the transitions, the binders and the animations. It
 * keeps no state of its own and writes only to the registry it is given.
 */
#include "ui/animation/animated_toggle.h"
#include "ui/animation/ui_animations.h"
#include "ui/binding/object_binders.h"
#include "ui/binding/ui_state_binder.h"
#include "ui/binding/widget_binders.h"
#include "ui/framework/transitions.h"
#include "ui/framework/ui_animated_progress_bar.h"
#include "ui/framework/ui_button.h"
#include "ui/framework/ui_camera_module.h"
#include "ui/framework/ui_control_module.h"
#include "ui/framework/ui_event_widget.h"
#include "ui/framework/ui_popup_background.h"
#include "ui/framework/ui_popup_queue_module.h"
#include "ui/framework/ui_target_module.h"

namespace kivo {

void RegisterUI(ClassRegistry& classes) {
  classes.Add<UIManager, UIControlModule, UICameraModule, UITargetModule, UIPopupQueueModule, UITarget>();
  classes.Add<UIPanelLayer, UIPopupLayer, UIPopupBackground, UIDarkPopupBackground, UIEventWidget, UIPanelProperties>();
  classes.Add<UIButton, ButtonSounds, UIAnimatedProgressBar, UIAnimationTransition>();
  // These three are registered under the string given, so renaming the C++ class alone leaves the
  // registered name as it was.
  classes.AddAs<UIFadeTransition>("UIFadeTransition");
  classes.AddAs<UIScaleTransition>("UIScaleTransition");
  classes.AddAs<UISlideTransition>("UISlideTransition");

  // The widget binders have a registration function of their own; the binders for objects, lists
  // and state follow here.
  RegisterWidgetBinders(classes);
  classes.Add<UIListBinder, UIStateBinder, UIPrefabBinder, UIViewModelBinder, UIRandomEngineObjectBinder,
              UIValueChangedBinder, UIEulerAngleBinder, UINormalizedPositionBinder>();

  classes.Add<AnimatedText, AnimatedToggle, ScaleAnimation, FadeAnimation, ResizeRect>();
}

}  // namespace kivo
