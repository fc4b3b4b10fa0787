// Lets whoever waits for a routine's work learn that it will never finish.
#pragma once

#include <exception>
#include <functional>

#include "engine/object/routine.h"

namespace kivo {

using FailureHandler = std::function<void(const std::exception&)>;

// Runs `work`. Its exception goes to the handler; without one it is logged like that of any routine.
Routine ReportFailure(Routine work, FailureHandler onFailure);

}  // namespace kivo
