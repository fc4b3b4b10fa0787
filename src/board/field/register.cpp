/*
 * Adds the component and view-model classes of the board's field to the class registry in one
 * call.
 */
#include "board/field/board_view.h"
#include "board/field/board_view_model.h"
#include "board/field/plot_background_controller.h"
#include "board/field/scenery.h"
#include "engine/object/class_registry.h"

namespace kivo {

void RegisterBoardField(ClassRegistry& classes) {
  classes.Add<Backdrop, BoardView, BoardViewModel, Furrows, PlotBackgroundController>();
}

}  // namespace kivo
