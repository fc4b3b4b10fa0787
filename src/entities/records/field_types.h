// Every type that a catalog may give a field, apart from the records of records.toml.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/date_time.h"
#include "core/ordered_map.h"
#include "core/ref.h"
#include "core/vec.h"
#include "entities/fwd.h"
#include "entities/records/bounds.h"
#include "entities/records/cron_expression.h"
#include "entities/records/enums.h"
#include "frame/util/min_max.h"

namespace kivo {

enum class EaseType;

// Held as ref<...>.
class BuildingViewController;
class ContextUIObject;
class ICameraController;
class IObjectGridView;
class ViewController;

// Parsed script calls. A text that the file leaves out gives null, or an empty list.
class AbstractKivoScriptFunction;
using ScriptFunction = std::shared_ptr<AbstractKivoScriptFunction>;
using ScriptFunctions = std::vector<ScriptFunction>;

// Turns a copy of a popup's default properties into those it is shown with.
class IUIProperties;
using UIPropertiesUpdate = std::function<std::shared_ptr<IUIProperties>(std::shared_ptr<IUIProperties>)>;

}  // namespace kivo
