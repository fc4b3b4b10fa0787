/*
 * Makes the engine's widget classes known to the registry it is given.
 */
#include "engine/object/class_registry.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/layout_group.h"
#include "engine/widgets/page_view.h"
#include "engine/widgets/recycled_list.h"
#include "engine/widgets/size_fitter.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/toggle.h"

namespace kivo {

void RegisterEngineWidgets(ClassRegistry& classes) {
  classes.Add<Button, Toggle, Slider, InputField>();
  // LayoutGroup and LinearLayout are not added: the first is abstract, the second has a protected
  // constructor.
  classes.Add<HorizontalLayout, VerticalLayout, GridLayout, LayoutElement, SizeFitter>();
  classes.Add<ScrollView, RecycledList, PageView>();
}

}  // namespace kivo
